// The three converter panels driven through their real widgets: typing the
// amount, picking in the lists, pressing "Convertir".
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/orvanti.h"
#include "convert/currency_panel.h"
#include "convert/unit_panel.h"
#include "text/units.h"
#include "ui/palette.h"
#include "ui/style.h"
#include "widget_test_support.h"

namespace {

using widget_test::darkest_pixel;
using widget_test::pixel;
using widget_test::show_alone;

QStringList names_of(std::span<const typed_text::UnitFactor> table) {
    QStringList names;
    for (const typed_text::UnitFactor& row : table) names << QString::fromLatin1(row.name);
    return names;
}

QStringList items_of(QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
    return items;
}

// Replaces the amount by `text`, typed key by key.
void type_amount(const ConverterForm& form, const QString& text) {
    QLineEdit* field = form.amount;
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

// Opens the list and clicks the item `text` in its popup.
void pick(QComboBox* list, const QString& text) {
    const int index = list->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    list->showPopup();
    QAbstractItemView* view = list->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    const QRect item = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    QApplication::processEvents();
    EXPECT_FALSE(view->window()->isVisible());
    EXPECT_EQ(list->currentText(), text);
}

void convert(const ConverterForm& form) {
    ASSERT_NE(form.convert, nullptr);
    QTest::mouseClick(form.convert, Qt::LeftButton);
}

// The parts of a form a user finds by their names and labels.
void expect_named(const ConverterForm& form, const char* amount_name) {
    EXPECT_EQ(form.amount->accessibleName(), amount_name);
    EXPECT_EQ(form.from->accessibleName(), "De");
    EXPECT_EQ(form.to->accessibleName(), "Vers");
    EXPECT_EQ(form.convert->text(), "Convertir");
}

// --- Each panel, alone ---------------------------------------------------------------------

TEST(ConverterPanels, CurrencyStartsWithItsTextsAndConvertsOnPress) {
    CurrencyPanel panel;
    show_alone(panel);
    const ConverterForm& form = panel.form;
    expect_named(form, "Montant");
    EXPECT_EQ(form.amount->text(), "1");
    EXPECT_EQ(form.from->currentText(), "EUR");
    EXPECT_EQ(form.to->currentText(), "USD");
    EXPECT_EQ(items_of(form.from), names_of(typed_text::RATES_EUR_BASE));
    EXPECT_EQ(items_of(form.to), names_of(typed_text::RATES_EUR_BASE));
    EXPECT_FALSE(form.from->isEditable());
    EXPECT_EQ(form.result->text(), "");
    EXPECT_EQ(form.result->accessibleDescription(), "Résultat");
    for (QLabel* label : panel.findChildren<QLabel*>()) EXPECT_EQ(label->accessibleName(), "");

    convert(form);
    EXPECT_EQ(form.result->text(), "1.0 EUR = 1.0800 USD");
    EXPECT_EQ(panel.currency_result.get(), "1.0 EUR = 1.0800 USD");
}

TEST(ConverterPanels, TypingAndPickingWaitForThePress) {
    CurrencyPanel panel;
    show_alone(panel);
    const ConverterForm& form = panel.form;
    convert(form);
    type_amount(form, QStringLiteral("0,081"));
    pick(form.from, QStringLiteral("USD"));
    pick(form.to, QStringLiteral("CAD"));
    EXPECT_EQ(panel.currency_amount.get(), "0,081");
    EXPECT_EQ(panel.currency_from.get(), "USD");
    EXPECT_EQ(panel.currency_to.get(), "CAD");
    EXPECT_EQ(form.result->text(), "1.0 EUR = 1.0800 USD");  // the earlier result stays

    convert(form);
    EXPECT_EQ(form.result->text(), "0.081 USD = 0.1103 CAD");

    // A failure replaces the result and leaves the amount and the units as they were.
    type_amount(form, QStringLiteral("1.000,5"));
    convert(form);
    EXPECT_EQ(form.result->text(), "Erreur de conversion");
    EXPECT_EQ(form.amount->text(), "1.000,5");
    EXPECT_EQ(form.from->currentText(), "USD");
    EXPECT_EQ(form.to->currentText(), "CAD");
}

TEST(ConverterPanels, UnitPanelsStartWithTheFirstTwoUnitsOfTheirTable) {
    const struct {
        const char* name;
        UnitPanel* (*build)(QWidget*);
        std::span<const typed_text::UnitFactor> table;
        const char* first_result;
    } panels[] = {
        {"volume", UnitPanel::_build_volume_frame, typed_text::VOLUME_TO_L, "1.0 Litre = 1000.0000 Millilitre"},
        {"length", UnitPanel::_build_length_frame, typed_text::LENGTH_TO_M, "1.0 Metre = 0.0010 Kilometre"},
    };
    for (const auto& p : panels) {
        SCOPED_TRACE(p.name);
        const std::unique_ptr<UnitPanel> panel(p.build(nullptr));
        show_alone(*panel);
        const ConverterForm& form = panel->form;
        expect_named(form, "Valeur");
        EXPECT_EQ(items_of(form.from), names_of(p.table));
        EXPECT_EQ(items_of(form.to), names_of(p.table));
        EXPECT_EQ(form.result->text(), "");
        convert(form);
        EXPECT_EQ(form.result->text(), p.first_result);
    }
    // Unit lists are 14 characters wide, currency lists 10.
    const std::unique_ptr<UnitPanel> length(UnitPanel::_build_length_frame());
    CurrencyPanel currency;
    show_alone(*length);
    show_alone(currency);
    EXPECT_GT(length->form.from->width(), currency.form.from->width());
}

// A panel that grew would widen the window it is shown in.
TEST(ConverterPanels, ALongResultNeverWidensThePanel) {
    const std::unique_ptr<UnitPanel> panel(UnitPanel::_build_volume_frame());
    show_alone(*panel);
    const ConverterForm& form = panel->form;
    const int width = panel->width();
    const int minimum = panel->minimumSizeHint().width();
    type_amount(form, QStringLiteral("1e300"));
    pick(form.from, QStringLiteral("Metre cube"));
    pick(form.to, QStringLiteral("Pinte"));
    convert(form);
    QApplication::processEvents();
    EXPECT_TRUE(form.result->text().startsWith("1e+300 Metre cube = 2113378"));
    EXPECT_EQ(panel->width(), width);
    EXPECT_EQ(panel->minimumSizeHint().width(), minimum);
}

TEST(ConverterPanels, PaintedInTheirColours) {
    CurrencyPanel panel;
    show_alone(panel);
    const ConverterForm& form = panel.form;
    convert(form);
    QApplication::processEvents();
    EXPECT_EQ(pixel(form.convert, 4, 4), QColor(ACCENT));
    EXPECT_EQ(darkest_pixel(form.result, form.result->rect()), QColor("#0A6E0A"));
    ASSERT_NE(panel.note, nullptr);
    EXPECT_EQ(darkest_pixel(panel.note, panel.note->rect()), QColor("#888888"));
    EXPECT_EQ(pixel(form.amount, 4, 4), QColor(BG_ENTRY));
}

// --- The three panels in the window --------------------------------------------------------

class ConverterPanelsInTheWindow : public widget_test::WindowFixture {};

// Each panel keeps its own texts across switches, and keys typed into an amount
// never reach the calculator.
TEST_F(ConverterPanelsInTheWindow, AnErrorInOnePanelLeavesTheOthersAlone) {
    const ConverterForm& currency = window.panel<PanelKey::currency>()->form;
    const ConverterForm& volume = window.panel<PanelKey::volume>()->form;
    const ConverterForm& length = window.panel<PanelKey::length>()->form;
    show(PanelKey::currency);
    convert(currency);
    show(PanelKey::length);
    pick(length.from, QStringLiteral("Mile"));
    type_amount(length, QStringLiteral("17,5"));
    convert(length);
    const QString length_line = QStringLiteral("17.5 Mile = 28.1634 Kilometre");
    ASSERT_EQ(length.result->text(), length_line);

    show(PanelKey::volume);
    type_amount(volume, QStringLiteral("abc"));
    convert(volume);
    EXPECT_EQ(volume.result->text(), "Erreur de conversion");
    EXPECT_EQ(length.result->text(), length_line);
    EXPECT_EQ(length.amount->text(), "17,5");
    EXPECT_EQ(length.from->currentText(), "Mile");
    EXPECT_EQ(currency.result->text(), "1.0 EUR = 1.0800 USD");

    // And the other way round.
    type_amount(volume, QStringLiteral("2,5"));
    pick(volume.from, QStringLiteral("Millilitre"));
    pick(volume.to, QStringLiteral("Litre"));
    convert(volume);
    show(PanelKey::length);
    type_amount(length, QString());
    convert(length);
    EXPECT_EQ(length.result->text(), "Erreur de conversion");
    EXPECT_EQ(volume.result->text(), "2.5 Millilitre = 0.0025 Litre");
    EXPECT_EQ(volume.amount->text(), "2,5");

    EXPECT_EQ(window.engine().expression(), "");
    EXPECT_EQ(window.engine().display_var(), "0");
}

}  // namespace
