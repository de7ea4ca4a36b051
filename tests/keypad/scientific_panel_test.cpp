// The Scientific panel: its keys over the engine it shares with the Standard panel.
#include <gtest/gtest.h>

#include <QGridLayout>
#include <QTest>
#include <vector>

#include "app/orvanti.h"
#include "app/palette.h"
#include "widget_test_support.h"

namespace {

using widget_test::click_keys;
using widget_test::display_of;
using widget_test::find_button;
using widget_test::joined;
using widget_test::pixel;
using widget_test::Sequence;

// Keys entering 10**400.
std::vector<QString> big(std::vector<QString> then) {
    std::vector<QString> keys = {"1", "0", "x^y", "4", "0", "0"};
    keys.insert(keys.end(), then.begin(), then.end());
    return keys;
}

QString shown_after(const std::vector<QString>& keys) {
    Orvanti window;
    window.show();
    click_keys(window, "scientific", keys);
    return display_of(window.frame("scientific"))->text();
}

// Each row starts from a newly opened window.
TEST(ScientificPanel, KeySequences) {
    const std::vector<Sequence> sequences = {
        {{"3", "0", "sin"}, "0.5"},
        {{"-", "3", "0", "sin"}, "-0.5"},
        {{"3", "6", "0", "sin"}, "-0.0"},
        {{"pi", "sin"}, "0.0548036651"},
        {{"sin"}, "0.0"},
        {{"cos"}, "1.0"},
        {{"9", "0", "cos"}, "0.0"},
        {{"2", "7", "0", "cos"}, "-0.0"},
        {{"4", "5", "tan"}, "1.0"},
        {{"9", "0", "tan"}, "1.633123935319537e+16"},
        {{"1", "8", "0", "tan"}, "-0.0"},
        {{"2", "7", "0", "tan"}, "5443746451065123.0"},
        {big({}), "10**400"},
        {big({"sin"}), "Erreur"},
        {big({"ln"}), "921.0340371976"},
        {big({"log"}), "400.0"},
        {big({"sqrt"}), "Erreur"},
        {big({"1/x"}), "0.0"},
        {{"e", "ln"}, "1.0"},
        {{"ln"}, "Erreur"},
        {{"-", "1", "ln"}, "Erreur"},
        {{"1", "0", "0", "0", "log"}, "3.0"},
        {{"2", "sqrt"}, "1.4142135624"},
        {{"-", "1", "sqrt"}, "Erreur"},
        {{"9", "sqrt", "+", "1"}, "3.0+1"},
        {{"9", "sqrt", "+", "1", "="}, "4.0"},
        {{"2", "+", "2", "sqrt"}, "2.0"},
        {{"3", "x^2"}, "9"},
        {{"2", ".", "5", "x^2"}, "6.25"},
        {{"1", "e", "2", "0", "0", "x^2"}, "Erreur"},
        {{"1", "e", "2", "0", "0", "*", "1", "e", "2", "0", "0", "="}, "inf"},
        {{"1", "0", "x^y", "2", "1", "5", "0", "x^2"}, "Erreur"},
        {{"3", "1/x"}, "0.3333333333"},
        {{"0", "1/x"}, "Erreur"},
        {{"5", ".", "7", "n!"}, "120"},
        {{"-", "0", ".", "5", "n!"}, "1"},
        {{"n!"}, "1"},
        {{"-", "1", "n!"}, "Erreur"},
        {{"1", "5", "5", "9", "n!"}, "Erreur"},
        {{"pi", "="}, "3.1415926536"},
        {{"e", "="}, "2.7182818285"},
        {{"2", "*", "pi", "="}, "6.2831853072"},
        {{"2", "pi", "="}, "Erreur"},
        {{"2", "x^y", "1", "0"}, "2**10"},
        {{"2", "x^y", "1", "0", "="}, "1024"},
        {{"1", "e", "5", "="}, "100000.0"},
        {{"(", "2", "+", "3", ")", "*", "4", "%"}, "0.2"},
        {{"9", "C"}, "0"},
        {{"1", "/", "0", "=", "sqrt"}, "0.0"},  // after "Erreur" the expression is empty
    };
    for (const Sequence& row : sequences) {
        SCOPED_TRACE(joined(row.keys).toStdString());
        EXPECT_EQ(shown_after(row.keys), row.display);
    }
}

TEST(ScientificPanel, LargestSquareAndFactorialWithText) {
    EXPECT_EQ(shown_after({"1", "0", "x^y", "2", "1", "4", "9", "x^2"}), "1" + QString(4298, '0'));
    const QString factorial = shown_after({"1", "5", "5", "8", "n!"});
    EXPECT_EQ(factorial.size(), 4300);
    EXPECT_TRUE(factorial.startsWith("242485840116987585698754931653"));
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

TEST(ScientificPanel, KeysFaceAndPlace) {
    Orvanti window;
    window.show();
    window.show_frame("scientific");
    QWidget* panel = window.frame("scientific");
    const char* labels[8][4] = {
        {"sin", "cos", "tan", "pi"}, {"ln", "log", "sqrt", "e"}, {"x^2", "x^y", "1/x", "n!"},
        {"%", "(", ")", "="},        {"7", "8", "9", "/"},       {"4", "5", "6", "*"},
        {"1", "2", "3", "-"},        {"C", "0", ".", "+"},
    };
    EXPECT_EQ(panel->findChildren<QPushButton*>().size(), 32);
    for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 4; ++col) {
            const QString label = labels[row][col];
            SCOPED_TRACE(label.toStdString());
            QPushButton* button = find_button(panel, label);
            ASSERT_NE(button, nullptr);
            auto* grid = qobject_cast<QGridLayout*>(button->parentWidget()->layout());
            int r = -1, c = -1, rowspan = -1, colspan = -1;
            grid->getItemPosition(grid->indexOf(button), &r, &c, &rowspan, &colspan);
            EXPECT_EQ(r, row);
            EXPECT_EQ(c, col);
            EXPECT_EQ(colspan, 1);
            const char* face = BTN_BG;
            if (QStringList{"%", "/", "*", "-", "+"}.contains(label)) face = "#C9DAF8";
            if (label == "=") face = ACCENT;
            if (label == "C") face = DANGER;
            EXPECT_EQ(pixel(button, 4, 4), QColor(face));
        }
    }
    EXPECT_EQ(display_of(panel)->accessibleName(), "Affichage");
}

}  // namespace
