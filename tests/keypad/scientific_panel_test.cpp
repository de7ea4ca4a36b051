// The Scientific panel: its keys over the engine it shares with the Standard panel.
#include <gtest/gtest.h>

#include <QTest>
#include <vector>

#include "app/orvanti.h"
#include "widget_test_support.h"

namespace {

using widget_test::click_keys;
using widget_test::display_of;
using widget_test::joined;
using widget_test::Sequence;

// The wiring of every key, on one window: each key reaches the right operation and a
// failure shows "Erreur". The values themselves are the engine's (engine_math_test).
TEST(ScientificPanel, EachKeyReachesItsOperation) {
    const std::vector<Sequence> sequences = {
        {{"3", "0", "sin"}, "0.5"},
        {{"9", "0", "cos"}, "0.0"},
        {{"4", "5", "tan"}, "1.0"},
        {{"e", "ln"}, "1.0"},
        {{"1", "0", "0", "0", "log"}, "3.0"},
        {{"2", "sqrt"}, "1.4142135624"},
        {{"3", "x^2"}, "9"},
        {{"3", "1/x"}, "0.3333333333"},
        {{"5", ".", "7", "n!"}, "120"},
        {{"2", "*", "pi", "="}, "6.2831853072"},
        {{"e", "="}, "2.7182818285"},
        {{"2", "x^y", "1", "0"}, "2**10"},
        {{"2", "x^y", "1", "0", "="}, "1024"},
        {{"(", "2", "+", "3", ")", "*", "4", "%"}, "0.2"},
        {{"9", "C"}, "0"},
        {{"-", "1", "sqrt"}, "Erreur"},
        {{"2", "pi", "="}, "Erreur"},
        // A function's result is the new expression; typing goes on after it.
        {{"9", "sqrt", "+", "1"}, "3.0+1"},
        {{"9", "sqrt", "+", "1", "="}, "4.0"},
        // An empty expression counts as 0; after "Erreur" the expression is empty.
        {{"sin"}, "0.0"},
        {{"1", "/", "0", "=", "sqrt"}, "0.0"},
    };
    Orvanti window;
    window.show();
    for (const Sequence& row : sequences) {
        SCOPED_TRACE(joined(row.keys).toStdString());
        window.clear_all();
        click_keys(window, "scientific", row.keys);
        EXPECT_EQ(display_of(window.frame("scientific"))->text(), row.display);
    }
}

// The largest square the display can show: 4299 digits of text in the field.
TEST(ScientificPanel, LargestSquareShowsAllItsDigits) {
    Orvanti window;
    window.show();
    click_keys(window, "scientific", {"1", "0", "x^y", "2", "1", "4", "9", "x^2"});
    EXPECT_EQ(display_of(window.frame("scientific"))->text(), "1" + QString(4298, '0'));
}

TEST(ScientificPanel, BackSpaceRemovesOneCharacterOfAConstant) {
    Orvanti window;
    window.show();
    click_keys(window, "scientific", {"pi"});
    QTest::keyClick(&window, Qt::Key_Backspace);
    QLineEdit* display = display_of(window.frame("scientific"));
    EXPECT_EQ(display->text(), "p");
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(display->text(), "Erreur");
}

TEST(ScientificPanel, SharesTheEngineWithTheStandardPanel) {
    Orvanti window;
    window.show();
    click_keys(window, "scientific", {"7"});
    EXPECT_EQ(display_of(window.frame("standard"))->text(), "7");
    click_keys(window, "standard", {"*", "6", "=", "M+"});
    EXPECT_EQ(display_of(window.frame("standard"))->text(), "42");
    EXPECT_EQ(display_of(window.frame("scientific"))->text(), "42");
    click_keys(window, "scientific", {"sqrt"});
    EXPECT_EQ(display_of(window.frame("standard"))->text(), "6.4807406984");
    click_keys(window, "standard", {"MR"});
    EXPECT_EQ(display_of(window.frame("scientific"))->text(), "42.0");
    // The keyboard works the same here.
    window.show_frame("scientific");
    QTest::keyClicks(&window, "+8");
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_EQ(display_of(window.frame("scientific"))->text(), "50.0");
}

}  // namespace
