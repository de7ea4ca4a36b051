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

#include "convert/convert_test_support.h"
#include "convert/currency_panel.h"
#include "convert/unit_panel.h"
#include "text/units.h"
#include "ui/palette.h"
#include "ui/style.h"
#include "ui/widget_test_support.h"

namespace {

using convert_test::convert;
using convert_test::pick;
using convert_test::type_amount;
using widget_test::darkest_pixel;
using widget_test::pixel;
using widget_test::show_alone;

// Reads the expected entries from the table, in its order, so a list that sorts, drops or adds a
// unit no longer matches. Names are taken as Latin-1, one character for each byte.
QStringList names_of(std::span<const typed_text::UnitFactor> table) {
    QStringList names;
    for (const typed_text::UnitFactor& row : table) names << QString::fromLatin1(row.name);
    return names;
}

// Goes by index, so comparing it with names_of() checks order and count as well as the names.
QStringList items_of(QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
    return items;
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
    // Nothing is typed or picked here: the first press must work on the starting texts alone.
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
    // findChildren() searches the whole widget tree, so the result label is included: it carries
    // its "Résultat" as a description and has no accessible name.
    for (QLabel* label : panel.findChildren<QLabel*>()) EXPECT_EQ(label->accessibleName(), "");

    convert(form);
    // The amount is shown as a double, "1.0" for the typed "1", and the converted value with four
    // decimals.
    EXPECT_EQ(form.result->text(), "1.0 EUR = 1.0800 USD");
    EXPECT_EQ(panel.currency_result.get(), "1.0 EUR = 1.0800 USD");
}

TEST(ConverterPanels, TypingAndPickingWaitForThePress) {
    CurrencyPanel panel;
    show_alone(panel);
    const ConverterForm& form = panel.form;
    // Gives the panel a result first, so that the edits below have something they could wrongly
    // change.
    convert(form);
    type_amount(form, QStringLiteral("0,081"));
    pick(form.from, QStringLiteral("USD"));
    pick(form.to, QStringLiteral("CAD"));
    // The panel's own values follow the widgets at once; only the result waits for the press.
    EXPECT_EQ(panel.currency_amount.get(), "0,081");
    EXPECT_EQ(panel.currency_from.get(), "USD");
    EXPECT_EQ(panel.currency_to.get(), "CAD");
    EXPECT_EQ(form.result->text(), "1.0 EUR = 1.0800 USD");  // the earlier result stays

    convert(form);
    // The comma was read as a decimal point. At 1.08 USD for one EUR, 0.081 USD is worth 0.075
    // EUR, or 0.1103 CAD.
    EXPECT_EQ(form.result->text(), "0.081 USD = 0.1103 CAD");

    // A failure replaces the result and leaves the amount and the units as they were.
    type_amount(form, QStringLiteral("1.000,5"));
    // "1.000,5" mixes a point and a comma, which is not accepted as a number.
    convert(form);
    EXPECT_EQ(form.result->text(), "Erreur de conversion");
    EXPECT_EQ(form.amount->text(), "1.000,5");
    EXPECT_EQ(form.from->currentText(), "USD");
    EXPECT_EQ(form.to->currentText(), "CAD");
}

// Both kinds of unit panel come from their builders and go through the same steps, so a new kind
// needs only a row with its table and its first result.
TEST(ConverterPanels, UnitPanelsStartWithTheFirstTwoUnitsOfTheirTable) {
    const struct {
        const char* name;
        UnitPanel* (*build)(QWidget*);
        std::span<const typed_text::UnitFactor> table;
        const char* first_result;
    } panels[] = {
        {"volume", UnitPanel::_build_volume_frame, typed_text::VOLUME_TO_L,
         "1.0 Litre = 1000.0000 Millilitre"},
        {"length", UnitPanel::_build_length_frame, typed_text::LENGTH_TO_M,
         "1.0 Metre = 0.0010 Kilometre"},
    };
    for (const auto& p : panels) {
        SCOPED_TRACE(p.name);
        // Built without a parent, so the unique_ptr is the panel's only owner.
        const std::unique_ptr<UnitPanel> panel(p.build(nullptr));
        show_alone(*panel);
        const ConverterForm& form = panel->form;
        expect_named(form, "Valeur");
        EXPECT_EQ(items_of(form.from), names_of(p.table));
        EXPECT_EQ(items_of(form.to), names_of(p.table));
        EXPECT_EQ(form.result->text(), "");
        convert(form);
        // An amount of 1 from the first unit to the second: the four fixed decimals turn 0.001
        // kilometre into "0.0010".
        EXPECT_EQ(form.result->text(), p.first_result);
    }
    // Unit lists are 14 characters wide, currency lists 10.
    const std::unique_ptr<UnitPanel> length(UnitPanel::_build_length_frame());
    CurrencyPanel currency;
    // Both panels are shown before the comparison, because a layout gives its widgets their real
    // widths only then.
    show_alone(*length);
    show_alone(currency);
    EXPECT_GT(length->form.from->width(), currency.form.from->width());
}

// A panel that grew would widen the window it is shown in.
TEST(ConverterPanels, ALongResultNeverWidensThePanel) {
    const std::unique_ptr<UnitPanel> panel(UnitPanel::_build_volume_frame());
    show_alone(*panel);
    const ConverterForm& form = panel->form;
    // Both widths are taken before the conversion, while the result is still empty.
    const int width = panel->width();
    const int minimum = panel->minimumSizeHint().width();
    // The amount is echoed as "1e+300", but the converted value is written out in full: about
    // 2113.378 pints to the cubic metre make a number of 304 digits before the point.
    type_amount(form, QStringLiteral("1e300"));
    pick(form.from, QStringLiteral("Metre cube"));
    pick(form.to, QStringLiteral("Pinte"));
    convert(form);
    // Lets a pending relayout run; without it the widths could be read before the panel had
    // reacted to the new text.
    QApplication::processEvents();
    EXPECT_TRUE(form.result->text().startsWith("1e+300 Metre cube = 2113378"));
    EXPECT_EQ(panel->width(), width);
    // The hint matters as much as the width: an enclosing layout would grow to honour a larger
    // minimum.
    EXPECT_EQ(panel->minimumSizeHint().width(), minimum);
}

TEST(ConverterPanels, PaintedInTheirColours) {
    CurrencyPanel panel;
    show_alone(panel);
    const ConverterForm& form = panel.form;
    // An empty result label has no text to paint, so convert before looking at its colour.
    convert(form);
    QApplication::processEvents();
    EXPECT_EQ(pixel(form.convert, 4, 4), QColor(ACCENT));
    // Smoothed glyph edges blend into the lighter background, so the darkest pixel is the one that
    // has the text's own colour.
    EXPECT_EQ(darkest_pixel(form.result, form.result->rect()), QColor("#0A6E0A"));
    ASSERT_NE(panel.note, nullptr);
    EXPECT_EQ(darkest_pixel(panel.note, panel.note->rect()), QColor("#888888"));
    EXPECT_EQ(pixel(form.amount, 4, 4), QColor(BG_ENTRY));
}

}  // namespace
