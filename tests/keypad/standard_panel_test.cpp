// The Standard panel, driven through its real keys and real key presses.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QGridLayout>
#include <QTest>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "keypad/key_button.h"
#include "keypad/keypad_panel.h"
#include "keypad/keypad_test_support.h"
#include "ui/palette.h"
#include "ui/style.h"
#include "ui/widget_test_support.h"

namespace {

using widget_test::click_keys;
using widget_test::darkest_pixel;
using widget_test::joined;
using widget_test::pixel;
using widget_test::Sequence;
using widget_test::show_alone;

using Builder = KeypadPanel* (*)(CalculatorEngine&, QWidget*);

// A keypad panel built alone over an engine of its own, shown as a window.
struct ShownKeypad {
    explicit ShownKeypad(Builder build = &KeypadPanel::_build_standard_frame)
        : panel(build(engine, nullptr)) {
        // The pointer rests where an earlier test left it. A key that appears under it
        // lights up, and offscreen Qt never tells it the pointer left: move it off first.
        QCursor::setPos(-100, -100);
        show_alone(*panel);
    }
    // Declared before panel because members are built in this order: the constructor passes the
    // engine to build while initialising panel. Destruction runs in reverse, so the engine
    // outlives the panel built over it.
    CalculatorEngine engine;
    std::unique_ptr<KeypadPanel> panel;
};

// Each test gets a new fixture object, so it starts with its own panel, an empty expression and an
// empty memory. The helpers go through keypad.panel, and key() gives nullptr for a label the panel
// lacks.
class StandardPanelTest : public testing::Test {
protected:
    QLineEdit* display() { return keypad.panel->display; }
    QPushButton* key(const char* label) { return keypad.panel->key(QString::fromUtf8(label)); }
    void click(std::initializer_list<const char*> keys) { click_keys(*keypad.panel, keys); }

    ShownKeypad keypad;
    // Refers to the engine inside keypad, not to a second one. Tests use it to put in text without
    // clicking and to read the expression and memory behind the display.
    CalculatorEngine& engine = keypad.engine;
};

// Each row starts from a new panel over a new engine.
TEST(StandardPanel, KeySequences) {
    // Functions act on the whole expression: 200+50 then % gives 250 / 100 = 2.5, and +/- puts a
    // minus in front of everything, so 2+3 becomes -2+3, which is 1 and not -5. A result stays as
    // the expression, so 42 followed by 1 reads 421. With = the sum 0.1+0.2 shows as 0.3, while MR
    // brings back the stored 0.30000000000000004. After Erreur typing starts from nothing, so 5
    // gives just 5.
    const std::vector<Sequence> sequences = {
        {{"7", "*", "6", "="}, "42"},
        {{"7", "*", "6", "=", "1"}, "421"},
        {{"7", "*", "6", "=", "+"}, "42+"},
        {{"1", "/", "3", "="}, "0.3333333333"},
        {{"0", ".", "1", "+", "0", ".", "2", "="}, "0.3"},
        {{"4", "/", "2", "="}, "2.0"},
        {{"0", "7", "="}, "Erreur"},
        {{"0", "0", "="}, "0"},
        {{"2", "(", "3", ")", "="}, "Erreur"},
        {{"(", "="}, "Erreur"},
        {{"2", "*", "*", "1", "0", "0", "="}, "1267650600228229401496703205376"},
        {{"1", "0", "*", "*", "4", "3", "0", "0", "="}, "Erreur"},  // 4301 digits
        {{"1", "0", ".", "0", "*", "*", "3", "0", "8", "*", "1", "0", "="}, "inf"},
        {{"1", "0", ".", "0", "*", "*", "3", "0", "8", "*", "1", "0", "=", "="}, "Erreur"},
        {{"5", "%"}, "0.05"},
        {{"2", "0", "0", "+", "5", "0", "%"}, "2.5"},
        {{"1", "/", "3", "%"}, "0.0033333333"},
        {{"%"}, "0.0"},
        {{"1", "/", "0", "%"}, "Erreur"},
        {{"="}, "0"},
        {{"+/-"}, "-"},
        {{"+/-", "+/-"}, "0"},
        {{"2", "+", "3", "+/-"}, "-2+3"},
        {{"2", "+", "3", "+/-", "="}, "1"},
        {{"2", "+", "3", "+/-", "+/-"}, "2+3"},
        {{"⌫"}, "0"},
        {{"1", "2", "⌫"}, "1"},
        {{"1", "/", "0", "="}, "Erreur"},
        {{"1", "/", "0", "=", "="}, "Erreur"},
        {{"1", "/", "0", "=", "5"}, "5"},
        {{"1", "/", "0", "=", "⌫"}, "0"},
        {{"1", "/", "0", "=", "+/-"}, "-"},
        {{"1", "/", "0", "=", "%"}, "0.0"},
        {{"8", "C"}, "0"},
        {{"MR"}, "0.0"},
        {{"0", ".", "1", "+", "0", ".", "2", "M+"}, "0.1+0.2"},
        {{"0", ".", "1", "+", "0", ".", "2", "M+", "MR"}, "0.30000000000000004"},
        {{"0", ".", "1", "+", "0", ".", "2", "M+", "MR", "="}, "0.3"},
        {{"5", "M+", "C", "7", "M-", "MR"}, "-2.0"},
        {{"2", "*", "*", "6", "0", "M+", "MR"}, "1.152921504606847e+18"},
        {{"1", "/", "0", "M+"}, "1/0"},
        {{"1", "/", "0", "M+", "MR"}, "0.0"},
        {{"5", "M+", "MC"}, "5"},
        {{"5", "M+", "MC", "MR"}, "0.0"},
        {{"1", "/", "0", "=", "MR"}, "0.0"},
    };
    for (const Sequence& row : sequences) {
        SCOPED_TRACE(joined(row.keys).toStdString());
        // Pressing C between rows would not be enough: it empties the expression but keeps the
        // memory, as the row 5 M+ C 7 M- MR with its 5 - 7 = -2.0 shows. A later MR row would then
        // start from that -2.0.
        ShownKeypad keypad;
        click_keys(*keypad.panel, row.keys);
        EXPECT_EQ(keypad.panel->display->text(), row.display);
    }
}

// 10**4299 is a 1 and 4299 zeros, 4300 digits in all. The row of KeySequences with one digit more,
// 10**4300, expects Erreur, so together they hold both sides of the limit.
TEST(StandardPanel, IntegersUpTo4300Digits) {
    ShownKeypad keypad;
    click_keys(*keypad.panel, {"1", "0", "*", "*", "4", "2", "9", "9", "="});
    EXPECT_EQ(keypad.panel->display->text(), "1" + QString(4299, '0'));
}

TEST_F(StandardPanelTest, ErreurEmptiesTheExpressionButKeepsTheMemory) {
    // M+ leaves the 3 in the expression, so the keys after it build 31/0, not 1/0; the division by
    // zero fails all the same. Erreur is then only text in the display, since the engine's
    // expression is empty.
    click({"3", "M+", "1", "/", "0", "="});
    EXPECT_EQ(display()->text(), "Erreur");
    EXPECT_EQ(engine.expression(), "");
    EXPECT_EQ(engine.memory_value(), 3.0);
}

TEST_F(StandardPanelTest, MemoryOverflowsToInfinityAndIntegerBeyondDoublesFailsSilently) {
    engine.add_text("1e308");  // no key types "e" on this panel
    // M+ keeps the expression, so the second click adds 1e308 again. The sum 2e308 is above the
    // largest double, about 1.8e308, and the memory becomes infinity.
    click({"M+", "M+", "MR"});
    EXPECT_EQ(display()->text(), "inf");

    // Drops the text that MR left behind. The memory still holds infinity, which is why MC is
    // clicked before M+ below; otherwise the final check for 0.0 could not tell whether M+ had
    // left the memory alone.
    engine.clear_all();
    engine.add_text("10**400");
    click({"MC", "M+"});
    EXPECT_EQ(engine.memory_value(), 0.0);
    EXPECT_EQ(display()->text(), "10**400");
}

// Both keypads, key by key: place in the grid, face, and the looks every key shares.
TEST(KeypadLooks, KeysFaceSpanAndPlace) {
    // Expected place and resting face of one key, with rows and columns counted from 0. The
    // colspan is 1 except for the standard ⌫, which covers columns 0 to 2 and leaves column 3 to
    // the = key.
    struct Key {
        const char* label;
        int row, col, colspan;
        QColor face;
    };
    // Written out as literals, so a change to these two colours fails here, while the faces given
    // by palette names follow the palette.
    const QColor memory("#D4D0C8"), op("#C9DAF8");
    const struct {
        const char* name;
        Builder build;
        std::vector<Key> keys;
    } keypads[] = {
        {"standard",
         &KeypadPanel::_build_standard_frame,
         {
             {"MC", 0, 0, 1, memory}, {"MR", 0, 1, 1, memory}, {"M+", 0, 2, 1, memory},
             {"M-", 0, 3, 1, memory}, {"C", 1, 0, 1, DANGER},  {"(", 1, 1, 1, op},
             {")", 1, 2, 1, op},      {"%", 1, 3, 1, op},      {"7", 2, 0, 1, BTN_BG},
             {"8", 2, 1, 1, BTN_BG},  {"9", 2, 2, 1, BTN_BG},  {"/", 2, 3, 1, op},
             {"4", 3, 0, 1, BTN_BG},  {"5", 3, 1, 1, BTN_BG},  {"6", 3, 2, 1, BTN_BG},
             {"*", 3, 3, 1, op},      {"1", 4, 0, 1, BTN_BG},  {"2", 4, 1, 1, BTN_BG},
             {"3", 4, 2, 1, BTN_BG},  {"-", 4, 3, 1, op},      {"+/-", 5, 0, 1, BTN_BG},
             {"0", 5, 1, 1, BTN_BG},  {".", 5, 2, 1, BTN_BG},  {"+", 5, 3, 1, op},
             {"⌫", 6, 0, 3, DANGER},  {"=", 6, 3, 1, ACCENT},
         }},
        {"scientific",
         &KeypadPanel::_build_scientific_frame,
         {
             {"sin", 0, 0, 1, BTN_BG},  {"cos", 0, 1, 1, BTN_BG}, {"tan", 0, 2, 1, BTN_BG},
             {"pi", 0, 3, 1, BTN_BG},   {"ln", 1, 0, 1, BTN_BG},  {"log", 1, 1, 1, BTN_BG},
             {"sqrt", 1, 2, 1, BTN_BG}, {"e", 1, 3, 1, BTN_BG},   {"x^2", 2, 0, 1, BTN_BG},
             {"x^y", 2, 1, 1, BTN_BG},  {"1/x", 2, 2, 1, BTN_BG}, {"n!", 2, 3, 1, BTN_BG},
             {"%", 3, 0, 1, op},        {"(", 3, 1, 1, BTN_BG},   {")", 3, 2, 1, BTN_BG},
             {"=", 3, 3, 1, ACCENT},    {"7", 4, 0, 1, BTN_BG},   {"8", 4, 1, 1, BTN_BG},
             {"9", 4, 2, 1, BTN_BG},    {"/", 4, 3, 1, op},       {"4", 5, 0, 1, BTN_BG},
             {"5", 5, 1, 1, BTN_BG},    {"6", 5, 2, 1, BTN_BG},   {"*", 5, 3, 1, op},
             {"1", 6, 0, 1, BTN_BG},    {"2", 6, 1, 1, BTN_BG},   {"3", 6, 2, 1, BTN_BG},
             {"-", 6, 3, 1, op},        {"C", 7, 0, 1, DANGER},   {"0", 7, 1, 1, BTN_BG},
             {".", 7, 2, 1, BTN_BG},    {"+", 7, 3, 1, op},
         }},
    };
    for (const auto& [name, build, keys] : keypads) {
        SCOPED_TRACE(name);
        ShownKeypad keypad(build);
        KeypadPanel* panel = keypad.panel.get();
        // As the labels in each table are distinct and each must be found below, an equal count
        // means that the panel has no button outside the table.
        EXPECT_EQ(panel->findChildren<QPushButton*>().size(), qsizetype(keys.size()));
        QGridLayout* grid = panel->grid;
        ASSERT_NE(grid, nullptr);
        for (const Key& key : keys) {
            SCOPED_TRACE(key.label);
            QPushButton* button = panel->key(QString::fromUtf8(key.label));
            ASSERT_NE(button, nullptr);
            // The -1 values stay if the button is not in the grid: indexOf then returns -1 and
            // getItemPosition leaves its outputs alone, so the comparisons fail instead of reading
            // garbage.
            int row = -1, col = -1, rowspan = -1, colspan = -1;
            grid->getItemPosition(grid->indexOf(button), &row, &col, &rowspan, &colspan);
            EXPECT_EQ(row, key.row);
            EXPECT_EQ(col, key.col);
            EXPECT_EQ(colspan, key.colspan);
            // The point (4, 4) lies inside the 2 px border and in the corner, away from the label,
            // so it shows the plain face.
            EXPECT_EQ(pixel(button, 4, 4), key.face);
            EXPECT_EQ(button->palette().color(QPalette::ButtonText), QColor(FG));
            // Raised, 2 px: light outer top-left edge, dark outer bottom-right edge.
            EXPECT_GT(pixel(button, 0, 0).lightness(), pixel(button, -1, -1).lightness());
            // At least 5 characters by 2 lines of its own font.
            const QFontMetrics metrics(button->font());
            EXPECT_GE(button->width(), 5 * metrics.horizontalAdvance('0'));
            EXPECT_GE(button->height(), 2 * metrics.lineSpacing());
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
            ASSERT_NE(accessible, nullptr);
            // Named by its label, or in words where speech cannot say the symbol.
            const char* spoken = key_spoken_name(key.label);
            EXPECT_EQ(accessible->text(QAccessible::Name),
                      QString::fromUtf8(spoken != nullptr ? spoken : key.label));
        }
        EXPECT_EQ(panel->display->accessibleName(), "Affichage");
    }
}

TEST_F(StandardPanelTest, KeysKeepTheirNaturalHeightAndShareTheWidth) {
    keypad.panel->resize(900, 900);
    QApplication::processEvents();
    QPushButton* seven = key("7");
    // Same row as 7 but at the other end, column 3 against column 0, so the width check compares
    // the outer columns.
    QPushButton* divide = key("/");
    EXPECT_EQ(seven->height(), seven->sizeHint().height());
    // One pixel of difference is allowed because a width need not divide evenly: four columns
    // sharing 902 px would get 225 or 226 each.
    EXPECT_LE(std::abs(seven->width() - divide->width()), 1);
    EXPECT_GT(seven->width(), seven->sizeHint().width());
    // Top of the keypad, right under the display and its 8 px gap.
    const int keypad_top = keypad.panel->grid->parentWidget()->y();
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. A display 40 px high at
    // y 0 has bottom 39, and the keypad would start at 39 + 1 + 8 = 48.
    EXPECT_EQ(keypad_top, display()->geometry().bottom() + 1 + 8);
}

TEST_F(StandardPanelTest, DisplayField) {
    EXPECT_EQ(display()->accessibleName(), "Affichage");
    EXPECT_TRUE(display()->alignment() & Qt::AlignRight);
    EXPECT_FALSE(display()->isReadOnly());
    EXPECT_EQ(display()->font().family(), "Consolas");
    EXPECT_EQ(display()->font().pointSize(), 20);
    // The text is aligned right, so a point near the left edge shows the background and no digit.
    EXPECT_EQ(pixel(display(), 4, 4), QColor(BG_ENTRY));
    // Sunken: dark top-left edge.
    EXPECT_LT(pixel(display(), 0, 0).lightness(), pixel(display(), -1, -1).lightness());
    EXPECT_EQ(display()->y(), 0);
}

// Both keypads: their keys come from one factory, their displays from one builder.
TEST(KeypadLooks, KeyAndDisplayFonts) {
    CalculatorEngine engine;
    const std::pair<const char*, Builder> keypads[] = {
        {"standard", &KeypadPanel::_build_standard_frame},
        {"scientific", &KeypadPanel::_build_scientific_frame},
    };
    for (const auto& [name, build] : keypads) {
        SCOPED_TRACE(name);
        // Built without a parent, so the unique_ptr owns it. It is not shown, since fonts are read
        // from the widgets and not from pixels.
        const std::unique_ptr<KeypadPanel> panel(build(engine, nullptr));
        // Families as asked for: the substitutes the font matcher picks differ by machine.
        std::vector<std::pair<QWidget*, QFont>> rows = {{panel->display, QFont("Consolas", 20)}};
        for (QPushButton* button : panel->keys)
            rows.emplace_back(button, QFont("Tahoma", 11, QFont::Bold));
        for (const auto& [widget, font] : rows) {
            // The rows hold plain QWidget pointers; the text property exists on both the line edit
            // and the buttons, so it names either kind.
            SCOPED_TRACE(widget->property("text").toString().toStdString());
            EXPECT_EQ(widget->font().family(), font.family());
            EXPECT_EQ(widget->font().pointSize(), font.pointSize());
            EXPECT_EQ(widget->font().weight(), font.weight());
        }
    }
}

// A face no keypad uses, given as the key factory gives it.
TEST_F(StandardPanelTest, KeyOfAnUnlistedColourShowsItAndLightsUpLikeTheOthers) {
    QGridLayout* grid = keypad.panel->grid;
    QWidget* keys_frame = grid->parentWidget();
    // The second value is the face that KeysFaceSpanAndPlace expects on the operator keys, so such
    // a colour goes through the same checks as the first.
    for (const QRgb colour : {0x2E8B57u, 0xC9DAF8u}) {
        SCOPED_TRACE(QColor(colour).name().toStdString());
        auto* key = new KeyButton("X", keys_frame);
        set_key_face(key, colour);
        // The standard keys fill rows 0 to 6, so row 7 is free and the new key covers none of
        // them.
        grid->addWidget(key, 7, 0);
        // A child created under a parent already on screen starts hidden. Showing it and then
        // running the events lets the grid give it a size before its pixels are read.
        key->show();
        QApplication::processEvents();
        EXPECT_EQ(pixel(key, 4, 4), QColor(colour));
        // Still the window's raised 2 px border and text colour.
        EXPECT_GT(pixel(key, 0, 0).lightness(), pixel(key, -1, -1).lightness());
        // The rectangle is cut by 3 px on each side to leave out the dark edge of the 2 px border;
        // the darkest pixel left belongs to the label.
        EXPECT_EQ(darkest_pixel(key, key->rect().adjusted(3, 3, -3, -3)), QColor(FG));

        QTest::mouseMove(key);
        EXPECT_EQ(pixel(key, 4, 4), QColor(BTN_HOVER));
        QTest::mouseMove(keys_frame, QPoint(0, 0));
        EXPECT_EQ(pixel(key, 4, 4), QColor(colour));
        // The pointer was last moved off the key, so this checks that a held button alone lights
        // the face and that the release puts the key's own colour back.
        QTest::mousePress(key, Qt::LeftButton);
        EXPECT_EQ(pixel(key, 4, 4), QColor(BTN_HOVER));
        QTest::mouseRelease(key, Qt::LeftButton);
        EXPECT_EQ(pixel(key, 4, 4), QColor(colour));
        // Takes the key out of the grid, so the next colour finds the cell at row 7 empty.
        delete key;
    }
}

TEST_F(StandardPanelTest, HoverTurnsTheFaceAndLeavingRestoresIt) {
    // C and = have faces of their own, so a key that fell back to the common BTN_BG would be
    // noticed where the two colours differ.
    QPushButton* clear = key("C");
    QTest::mouseMove(clear);
    EXPECT_EQ(pixel(clear, 4, 4), QColor(BTN_HOVER));
    QTest::mouseMove(keypad.panel->grid->parentWidget(), QPoint(0, 0));
    EXPECT_EQ(pixel(clear, 4, 4), QColor(DANGER));

    QPushButton* equals = key("=");
    QTest::mousePress(equals, Qt::LeftButton);
    EXPECT_EQ(pixel(equals, 4, 4), QColor(BTN_HOVER));
    QTest::mouseRelease(equals, Qt::LeftButton);
    EXPECT_EQ(pixel(equals, 4, 4), QColor(ACCENT));
}

// Qt holds Leave back while the button is held: the face must still follow the pointer.
TEST_F(StandardPanelTest, DraggingOffAHeldKeyRestoresItsFace) {
    QPushButton* seven = key("7");
    QTest::mouseMove(seven);
    QTest::mousePress(seven, Qt::LeftButton);
    EXPECT_EQ(pixel(seven, 4, 4), QColor(BTN_HOVER));
    // The point is relative to the key, so -20, -20 is above and to the left of it. The key still
    // receives the move because it holds the mouse while the button is down.
    QTest::mouseMove(seven, QPoint(-20, -20));
    EXPECT_EQ(pixel(seven, 4, 4), QColor(BTN_BG));
    QTest::mouseMove(seven);
    EXPECT_EQ(pixel(seven, 4, 4), QColor(BTN_HOVER));
    QTest::mouseMove(seven, QPoint(-20, -20));
    // The point is passed again because QTest otherwise releases at the centre of the widget,
    // which would complete the click and put 7 in the expression.
    QTest::mouseRelease(seven, Qt::LeftButton, {}, QPoint(-20, -20));
    EXPECT_EQ(engine.expression(), "");  // released off the key: no click
    EXPECT_EQ(pixel(seven, 4, 4), QColor(BTN_BG));
}

}  // namespace
