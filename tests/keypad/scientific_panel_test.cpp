// The Scientific panel: its keys over the engine it shares with the Standard panel.
#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <vector>

#include "engine/engine.h"
#include "keypad/keypad_panel.h"
#include "keypad/keypad_test_support.h"
#include "ui/widget_test_support.h"

namespace {

using widget_test::click_keys;
using widget_test::joined;
using widget_test::Sequence;
using widget_test::show_alone;

// The Scientific panel built alone over an engine of its own, shown as a window.
struct ScientificPanel : testing::Test {
    void SetUp() override { show_alone(*panel); }

    CalculatorEngine engine;
    const std::unique_ptr<KeypadPanel> panel{KeypadPanel::_build_scientific_frame(engine)};
};

// The wiring of every key, on one panel: each key reaches the right operation and a
// failure shows "Erreur". The values themselves are the engine's (engine_math_test).
TEST_F(ScientificPanel, EachKeyReachesItsOperation) {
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
    for (const Sequence& row : sequences) {
        SCOPED_TRACE(joined(row.keys).toStdString());
        engine.clear_all();
        click_keys(*panel, row.keys);
        EXPECT_EQ(panel->display->text(), row.display);
    }
}

// The largest square the display can show: 4299 digits of text in the field.
TEST_F(ScientificPanel, LargestSquareShowsAllItsDigits) {
    click_keys(*panel, {"1", "0", "x^y", "2", "1", "4", "9", "x^2"});
    EXPECT_EQ(panel->display->text(), "1" + QString(4298, '0'));
}

}  // namespace
