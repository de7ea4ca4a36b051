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
#include "app/palette.h"
#include "text/units.h"
#include "widget_test_support.h"

namespace {

using widget_test::darkest_pixel;
using widget_test::find_button;
using widget_test::pixel;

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

class ConverterPanels : public widget_test::WindowFixture {
protected:
    static QLineEdit* amount_of(QFrame* panel) { return panel->findChild<QLineEdit*>(); }
    static QLabel* result_of(QFrame* panel) {
        return panel->findChild<QLabel*>(QStringLiteral("convert_result"));
    }
    static QComboBox* list_of(QFrame* panel, const char* name) {
        for (QComboBox* list : panel->findChildren<QComboBox*>())
            if (list->accessibleName() == QLatin1String(name)) return list;
        ADD_FAILURE() << "no list " << name;
        return nullptr;
    }

    // Replaces the amount by `text`, typed key by key.
    static void type_amount(QFrame* panel, const QString& text) {
        QLineEdit* field = amount_of(panel);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }

    // Opens the list and clicks the item `text` in its popup.
    static void pick(QComboBox* list, const QString& text) {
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

    static void convert(QFrame* panel) {
        QPushButton* button = find_button(panel, QStringLiteral("Convertir"));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }
};

TEST_F(ConverterPanels, CurrencyStartsWithItsTextsAndConvertsOnPress) {
    QFrame* panel = show("currency");
    QComboBox* from = list_of(panel, "De");
    QComboBox* to = list_of(panel, "Vers");
    EXPECT_EQ(amount_of(panel)->text(), "1");
    EXPECT_EQ(amount_of(panel)->accessibleName(), "Montant");
    EXPECT_EQ(from->currentText(), "EUR");
    EXPECT_EQ(to->currentText(), "USD");
    EXPECT_EQ(items_of(from), names_of(typed_text::RATES_EUR_BASE));
    EXPECT_EQ(items_of(to), names_of(typed_text::RATES_EUR_BASE));
    EXPECT_FALSE(from->isEditable());
    EXPECT_EQ(result_of(panel)->text(), "");
    EXPECT_EQ(result_of(panel)->accessibleDescription(), "Resultat");
    for (QLabel* label : panel->findChildren<QLabel*>()) EXPECT_EQ(label->accessibleName(), "");

    convert(panel);
    EXPECT_EQ(result_of(panel)->text(), "1.0 EUR = 1.0800 USD");
    EXPECT_EQ(window.currency_result.get(), "1.0 EUR = 1.0800 USD");
}

TEST_F(ConverterPanels, TypingAndPickingWaitForThePress) {
    QFrame* panel = show("currency");
    convert(panel);
    type_amount(panel, QStringLiteral("0,081"));
    pick(list_of(panel, "De"), QStringLiteral("USD"));
    pick(list_of(panel, "Vers"), QStringLiteral("CAD"));
    EXPECT_EQ(window.currency_amount.get(), "0,081");
    EXPECT_EQ(window.currency_from.get(), "USD");
    EXPECT_EQ(window.currency_to.get(), "CAD");
    EXPECT_EQ(result_of(panel)->text(), "1.0 EUR = 1.0800 USD");  // the earlier result stays

    convert(panel);
    EXPECT_EQ(result_of(panel)->text(), "0.081 USD = 0.1103 CAD");

    // A failure replaces the result and leaves the amount and the units as they were.
    type_amount(panel, QStringLiteral("1.000,5"));
    convert(panel);
    EXPECT_EQ(result_of(panel)->text(), "Erreur de conversion");
    EXPECT_EQ(amount_of(panel)->text(), "1.000,5");
    EXPECT_EQ(list_of(panel, "De")->currentText(), "USD");
    EXPECT_EQ(list_of(panel, "Vers")->currentText(), "CAD");

    // Keys typed into the amount never reach the calculator.
    EXPECT_EQ(window.expression, "");
    EXPECT_EQ(window.display_var.get(), "0");
}

TEST_F(ConverterPanels, UnitPanelsStartWithTheFirstTwoUnitsOfTheirTable) {
    const struct {
        const char* key;
        std::span<const typed_text::UnitFactor> table;
        const char* first_result;
    } panels[] = {
        {"volume", typed_text::VOLUME_TO_L, "1.0 Litre = 1000.0000 Millilitre"},
        {"length", typed_text::LENGTH_TO_M, "1.0 Metre = 0.0010 Kilometre"},
    };
    for (const auto& p : panels) {
        SCOPED_TRACE(p.key);
        QFrame* panel = show(p.key);
        EXPECT_EQ(items_of(list_of(panel, "De")), names_of(p.table));
        EXPECT_EQ(items_of(list_of(panel, "Vers")), names_of(p.table));
        EXPECT_EQ(amount_of(panel)->accessibleName(), "Valeur");
        EXPECT_EQ(result_of(panel)->text(), "");
        convert(panel);
        EXPECT_EQ(result_of(panel)->text(), p.first_result);
    }
    // Unit lists are 14 characters wide, currency lists 10.
    EXPECT_GT(list_of(window.frame("length"), "De")->width(),
              list_of(window.frame("currency"), "De")->width());
}

TEST_F(ConverterPanels, AnErrorInOnePanelLeavesTheOthersAlone) {
    QFrame* currency = show("currency");
    convert(currency);
    QFrame* length = show("length");
    pick(list_of(length, "De"), QStringLiteral("Mile"));
    type_amount(length, QStringLiteral("17,5"));
    convert(length);
    const QString length_line = QStringLiteral("17.5 Mile = 28.1634 Kilometre");
    ASSERT_EQ(result_of(length)->text(), length_line);

    QFrame* volume = show("volume");
    type_amount(volume, QStringLiteral("abc"));
    convert(volume);
    EXPECT_EQ(result_of(volume)->text(), "Erreur de conversion");
    EXPECT_EQ(result_of(length)->text(), length_line);
    EXPECT_EQ(amount_of(length)->text(), "17,5");
    EXPECT_EQ(list_of(length, "De")->currentText(), "Mile");
    EXPECT_EQ(result_of(currency)->text(), "1.0 EUR = 1.0800 USD");

    // And the other way round.
    type_amount(volume, QStringLiteral("2,5"));
    pick(list_of(volume, "De"), QStringLiteral("Millilitre"));
    pick(list_of(volume, "Vers"), QStringLiteral("Litre"));
    convert(volume);
    show("length");
    type_amount(length, QString());
    convert(length);
    EXPECT_EQ(result_of(length)->text(), "Erreur de conversion");
    EXPECT_EQ(result_of(volume)->text(), "2.5 Millilitre = 0.0025 Litre");
    EXPECT_EQ(amount_of(volume)->text(), "2,5");
}

TEST_F(ConverterPanels, ALongResultStaysInsideTheWindow) {
    QFrame* panel = show("volume");
    const int width = window.width();
    const int minimum = window.minimumSizeHint().width();
    type_amount(panel, QStringLiteral("1e300"));
    pick(list_of(panel, "De"), QStringLiteral("Metre cube"));
    pick(list_of(panel, "Vers"), QStringLiteral("Pinte"));
    convert(panel);
    QApplication::processEvents();
    EXPECT_TRUE(result_of(panel)->text().startsWith("1e+300 Metre cube = 2113378"));
    EXPECT_EQ(window.width(), width);
    EXPECT_EQ(window.minimumSizeHint().width(), minimum);
}

TEST_F(ConverterPanels, PaintedInTheirColours) {
    QFrame* panel = show("currency");
    convert(panel);
    QApplication::processEvents();
    QPushButton* button = find_button(panel, QStringLiteral("Convertir"));
    EXPECT_EQ(pixel(button, 4, 4), QColor(ACCENT));
    QLabel* result = result_of(panel);
    EXPECT_EQ(darkest_pixel(result, result->rect()), QColor("#0A6E0A"));
    QLabel* note = panel->findChild<QLabel*>(QStringLiteral("convert_note"));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(darkest_pixel(note, note->rect()), QColor("#888888"));
    EXPECT_EQ(pixel(amount_of(panel), 4, 4), QColor(BG_ENTRY));
}

}  // namespace
