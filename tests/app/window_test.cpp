// The main window: its size, the sidebar's looks and hover rules, panel
// switching, the icon, and the routing of key presses to the engine.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/orvanti.h"
#include "app/sidebar.h"
#include "app/window_test_support.h"
#include "graph/graph_canvas.h"
#include "graph/graph_panel.h"
#include "keypad/keypad_test_support.h"
#include "ui/app_info.h"
#include "ui/palette.h"

namespace {

using widget_test::click_keys;
using widget_test::darkest_pixel;
using widget_test::pixel;

// Pixels of a sidebar entry: it sits inside a 4 px / 1 px margin and has a 1 px border.
QColor face_of_entry(QPushButton* entry) {
    return pixel(entry, 6, 3);
}
QColor top_left_edge_of_entry(QPushButton* entry) {
    return pixel(entry, 4, 1);
}
QColor bottom_right_edge_of_entry(QPushButton* entry) {
    return pixel(entry, -5, -2);
}

// The painted text colour of an entry: the darkest pixel inside its margin, border and
// padding (4 + 1 + 10 px across, 1 + 1 + 5 px down), where only glyphs and face are.
QColor darkest_text_pixel_of_entry(QPushButton* entry) {
    return darkest_pixel(entry, entry->rect().adjusted(15, 7, -15, -7));
}

// Whether `painted` is `text` to within a few shades in each channel: the stems of a
// condensed face at 9 pt may not cover a whole pixel.
bool near_colour(const QColor& painted, const QColor& text) {
    return std::abs(painted.red() - text.red()) <= 4 &&
           std::abs(painted.green() - text.green()) <= 4 &&
           std::abs(painted.blue() - text.blue()) <= 4;
}

void enter(QWidget* widget) {
    QEnterEvent event(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(widget, &event);
}

void leave(QWidget* widget) {
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    SidebarEntry* entry(PanelKey key) { return window.sidebar_entry(key); }

    // Checks the resting look of every entry but `current`, which has the current look.
    void expect_looks(PanelKey current) {
        for (PanelKey key : ALL_PANELS) {
            SCOPED_TRACE(panel_name(key));
            QPushButton* button = window.sidebar_entry(key);
            if (key == current) {
                EXPECT_EQ(face_of_entry(button), QColor(ACCENT));
                EXPECT_EQ(button->palette().color(QPalette::ButtonText), QColor("#FFFFFF"));
                // Raised: light top-left edge, dark bottom-right edge.
                EXPECT_GT(top_left_edge_of_entry(button).lightness(),
                          bottom_right_edge_of_entry(button).lightness());
            } else {
                EXPECT_EQ(face_of_entry(button), QColor(BG_SIDEBAR));
                EXPECT_EQ(button->palette().color(QPalette::ButtonText), QColor(FG));
                // Flat: the border is the face.
                EXPECT_EQ(top_left_edge_of_entry(button), QColor(BG_SIDEBAR));
                EXPECT_EQ(bottom_right_edge_of_entry(button), QColor(BG_SIDEBAR));
            }
        }
    }

    Orvanti window;
};

TEST_F(WindowTest, OpensAt560By520OnTheStandardPanel) {
    EXPECT_EQ(window.windowTitle(), QString("Orvanti ") + QString::fromUtf8(APP_COPYRIGHT));
    EXPECT_EQ(window.size(), QSize(560, 520));
    EXPECT_EQ(window.minimumSize(), QSize(520, 480));
    EXPECT_EQ(window.shown_panel(), PanelKey::standard);

    for (PanelKey key : ALL_PANELS) {
        SCOPED_TRACE(panel_name(key));
        EXPECT_EQ(window.panel(key)->parentWidget(), window.content);
        EXPECT_EQ(window.panel(key)->isVisible(), key == PanelKey::standard);
    }
    // The size panels tested alone are given.
    EXPECT_EQ(window.panel(PanelKey::standard)->size(), widget_test::PANEL_SIZE);
    // One entry per row of the panel table, and no other.
    EXPECT_EQ(window.sidebar->findChildren<QPushButton*>("sidebar_item").size(),
              static_cast<qsizetype>(PANEL_COUNT));
    expect_looks(PanelKey::standard);
    EXPECT_EQ(window.panel<PanelKey::standard>()->display->text(), "0");
}

TEST_F(WindowTest, SidebarEntriesInOrderWithParametresAtTheBottom) {
    // What the sidebar must show, in its order, written out: a slip in the panel
    // table shows here.
    using enum PanelKey;
    const std::pair<PanelKey, const char*> entries[] = {
        {standard, "Standard"},      {scientific, "Scientifique"}, {graphing, "Graphique"},
        {programmer, "Programmeur"}, {date, "Calcul de la date"},  {currency, "Devise"},
        {volume, "Volume"},          {length, "Longueur"},         {settings, "Parametres"}};
    ASSERT_EQ(ALL_PANELS.size(), std::size(entries));
    int previous_bottom = 0;
    for (std::size_t i = 0; i < std::size(entries); ++i) {
        const auto [key, text] = entries[i];
        SCOPED_TRACE(panel_name(key));
        ASSERT_EQ(ALL_PANELS[i], key);
        SidebarEntry* button = window.sidebar_entry(key);
        EXPECT_EQ(button->panel_key(), key);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), text);
        EXPECT_GT(button->y(), previous_bottom);
        previous_bottom = button->geometry().bottom();
    }
    QPushButton* last = entry(PanelKey::settings);
    // Inside the 2 px border of the sidebar, with its own 1 px margin below.
    EXPECT_EQ(last->geometry().bottom(), window.sidebar->height() - 1 - 2);
}

TEST_F(WindowTest, SidebarFontsTextColourAndTheGapBeforeTheContent) {
    // Families as asked for: the substitutes the font matcher picks differ by machine.
    struct Row {
        QWidget* widget;
        int points;
        QFont::Weight weight;
    };
    std::vector<Row> rows;
    const QList<QLabel*> headings = window.sidebar->findChildren<QLabel*>("sidebar_heading");
    ASSERT_EQ(headings.size(), 2);
    for (QLabel* heading : headings) rows.push_back({heading, 9, QFont::Bold});
    for (PanelKey key : ALL_PANELS) rows.push_back({window.sidebar_entry(key), 9, QFont::Normal});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.widget->property("text").toString().toStdString());
        EXPECT_EQ(row.widget->font().family(), "Tahoma");
        EXPECT_EQ(row.widget->font().pointSize(), row.points);
        EXPECT_EQ(row.widget->font().weight(), row.weight);
    }
    for (QLabel* heading : headings) {
        SCOPED_TRACE(heading->text().toStdString());
        EXPECT_EQ(darkest_pixel(heading, heading->rect()), QColor("#0A246A"));
    }
    // Columns 170 and 171, between the sidebar's border and the content's, from top to bottom.
    for (const QSize size : {QSize(560, 520), QSize(900, 700)}) {
        window.resize(size);
        QApplication::processEvents();
        for (const int y : {0, size.height() / 2, size.height() - 1}) {
            SCOPED_TRACE(y);
            EXPECT_NE(pixel(&window, 169, y), QColor(BG));
            EXPECT_EQ(pixel(&window, 170, y), QColor(BG));
            EXPECT_EQ(pixel(&window, 171, y), QColor(BG));
            EXPECT_NE(pixel(&window, 172, y), QColor(BG));
        }
    }
}

TEST_F(WindowTest, SidebarStaysAt170PixelsWhateverTheSize) {
    for (const QSize size : {QSize(560, 520), QSize(1000, 800), QSize(520, 480)}) {
        SCOPED_TRACE(size.width());
        window.resize(size);
        QApplication::processEvents();
        EXPECT_EQ(window.sidebar->width(), 170);
        EXPECT_EQ(window.sidebar->height(), size.height());
        EXPECT_EQ(window.sidebar->x(), 0);
        // A 2 px gap, then the content area takes everything else.
        EXPECT_EQ(window.content->x(), 172);
        EXPECT_EQ(window.content->width(), size.width() - 172);
        EXPECT_EQ(window.content->height(), size.height());
        QPushButton* settings = entry(PanelKey::settings);
        EXPECT_EQ(settings->geometry().bottom(), window.sidebar->height() - 1 - 2);
        // The panel on show fills the content area, 10 px inside its 2 px border.
        Panel* panel = window.panel(window.shown_panel());
        EXPECT_EQ(panel->geometry(), window.content->rect().adjusted(12, 12, -12, -12));
    }
}

TEST_F(WindowTest, CannotShrinkBelowTheMinimumAndSwitchingKeepsTheSize) {
    window.resize(300, 200);
    EXPECT_EQ(window.size(), QSize(520, 480));
    window.resize(600, 500);
    for (PanelKey key : ALL_PANELS) {
        QTest::mouseClick(window.sidebar_entry(key), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(window.size(), QSize(600, 500)) << panel_name(key);
    }
}

TEST_F(WindowTest, ClickingAnEntryShowsItsPanelAndMarksIt) {
    for (PanelKey key : ALL_PANELS) {
        SCOPED_TRACE(panel_name(key));
        QTest::mouseClick(window.sidebar_entry(key), Qt::LeftButton);
        EXPECT_EQ(window.shown_panel(), key);
        for (PanelKey other : ALL_PANELS) EXPECT_EQ(window.panel(other)->isVisible(), other == key);
        expect_looks(key);
    }
}

TEST_F(WindowTest, ChoosingTheCurrentEntryAgainResetsEveryEntry) {
    QPushButton* volume = entry(PanelKey::volume);
    enter(volume);
    ASSERT_EQ(face_of_entry(volume), QColor(BTN_HOVER));
    QTest::mouseClick(entry(PanelKey::standard), Qt::LeftButton);
    EXPECT_EQ(window.shown_panel(), PanelKey::standard);
    EXPECT_TRUE(window.panel(PanelKey::standard)->isVisible());
    // Only a switch rests "Volume" while the pointer is still on it.
    expect_looks(PanelKey::standard);
}

TEST_F(WindowTest, EveryShowingOfTheGraphingPanelPlotsOnce50MsLater) {
    const int before = window.panel<PanelKey::graphing>()->graph_canvas->clears();
    // Chosen twice, the second time while on show; then left at once: nothing cancels
    // the two timers, and each plots.
    QTest::mouseClick(entry(PanelKey::graphing), Qt::LeftButton);
    QTest::mouseClick(entry(PanelKey::graphing), Qt::LeftButton);
    window.show_frame(PanelKey::standard);
    EXPECT_EQ(window.panel<PanelKey::graphing>()->graph_canvas->clears(), before);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return window.panel<PanelKey::graphing>()->graph_canvas->clears() == before + 2; }));
    QTest::qWait(100);
    EXPECT_EQ(window.panel<PanelKey::graphing>()->graph_canvas->clears(), before + 2);
    EXPECT_FALSE(
        window.panel<PanelKey::graphing>()->graph_canvas->items().empty());  // drawn on the hidden
                                                                             // canvas
}

TEST_F(WindowTest, HoverLightsUpOnlyEntriesThatAreNotCurrent) {
    QPushButton* volume = entry(PanelKey::volume);
    enter(volume);
    EXPECT_EQ(face_of_entry(volume), QColor(BTN_HOVER));
    EXPECT_EQ(volume->palette().color(QPalette::ButtonText), QColor(FG));
    EXPECT_EQ(top_left_edge_of_entry(volume), QColor(BTN_HOVER));  // still flat
    leave(volume);
    EXPECT_EQ(face_of_entry(volume), QColor(BG_SIDEBAR));

    QPushButton* standard = entry(PanelKey::standard);
    enter(standard);
    EXPECT_EQ(face_of_entry(standard), QColor(ACCENT));
    leave(standard);
    expect_looks(PanelKey::standard);
}

// Qt holds Leave back while the button is held: the look must still follow the pointer.
TEST_F(WindowTest, DraggingOffAHeldEntryRestsIt) {
    QPushButton* volume = entry(PanelKey::volume);
    QTest::mouseMove(volume);
    QTest::mousePress(volume, Qt::LeftButton);
    QTest::mouseMove(volume, QPoint(volume->width() / 2, -30));
    QTest::mouseRelease(volume, Qt::LeftButton, {}, QPoint(volume->width() / 2, -30));
    EXPECT_EQ(window.shown_panel(), PanelKey::standard);  // released off the entry: no switch
    expect_looks(PanelKey::standard);
}

TEST_F(WindowTest, ClickedEntryKeepsTheCurrentLookWhenThePointerLeaves) {
    QPushButton* date = entry(PanelKey::date);
    enter(date);
    QTest::mouseClick(date, Qt::LeftButton);
    leave(date);
    expect_looks(PanelKey::date);
}

TEST_F(WindowTest, SwitchingRestsAnEntryUnderThePointer) {
    QPushButton* length = entry(PanelKey::length);
    enter(length);
    window.show_frame(PanelKey::scientific);
    expect_looks(PanelKey::scientific);
    // It lights up again only when the pointer next enters it.
    leave(length);
    enter(length);
    EXPECT_EQ(face_of_entry(length), QColor(BTN_HOVER));
}

TEST_F(WindowTest, PressedEntryShowsThePressedColours) {
    // The current entry first: releasing on the resting one makes it current.
    for (PanelKey key : {PanelKey::standard, PanelKey::currency}) {
        SCOPED_TRACE(panel_name(key));
        QPushButton* button = entry(key);
        QTest::mousePress(button, Qt::LeftButton);
        EXPECT_EQ(face_of_entry(button), QColor(BTN_HOVER));
        // Painted text: the palette of the current entry stays white while pressed.
        EXPECT_PRED2(near_colour, darkest_text_pixel_of_entry(button), QColor(FG));
        QTest::mouseRelease(button, Qt::LeftButton);
    }
    expect_looks(PanelKey::currency);
}

TEST_F(WindowTest, SwitchingPanelsKeepsTheirTexts) {
    click_keys(*window.panel<PanelKey::standard>(), {"1", "2"});
    QLineEdit* field = window.panel<PanelKey::standard>()->display;
    field->setFocus();
    QTest::keyClick(field, 'a');  // ignored by the engine, kept by the field
    ASSERT_EQ(field->text(), "12a");
    QTest::mouseClick(entry(PanelKey::date), Qt::LeftButton);
    QTest::mouseClick(entry(PanelKey::scientific), Qt::LeftButton);
    EXPECT_EQ(window.panel<PanelKey::scientific>()->display->text(), "12a");
    QTest::mouseClick(entry(PanelKey::standard), Qt::LeftButton);
    EXPECT_EQ(field->text(), "12a");
    EXPECT_EQ(window.engine().expression(), "12");
}

// --- Key routing -------------------------------------------------------------------

TEST_F(WindowTest, FocusedDisplayFieldEditsFirstThenTheEngineSetsTheDisplay) {
    click_keys(*window.panel<PanelKey::standard>(), {"1", "2"});
    QLineEdit* field = window.panel<PanelKey::standard>()->display;
    field->setFocus();
    field->setCursorPosition(0);
    QTest::keyClick(field, '3');
    EXPECT_EQ(field->text(), "123");
    EXPECT_EQ(window.engine().expression(), "123");

    field->setCursorPosition(0);
    QTest::keyClick(field, Qt::Key_Backspace);  // nothing before the cursor; the engine deletes
    EXPECT_EQ(field->text(), "12");
}

TEST_F(WindowTest, EveryKeyPressReachesTheEngineExactlyOnce) {
    // Wherever the focus is: a key, a sidebar entry, the window itself, the other display.
    QWidget* receivers[] = {window.panel<PanelKey::standard>()->key("7"),
                            entry(PanelKey::scientific), &window, window.sidebar,
                            window.panel<PanelKey::scientific>()->display};
    std::string expected;
    for (QWidget* receiver : receivers) {
        QTest::keyClick(receiver, '5');
        expected += '5';
        EXPECT_EQ(window.engine().expression(), expected) << receiver->metaObject()->className();
    }
    QTest::keyClick(entry(PanelKey::scientific), Qt::Key_Return);
    EXPECT_EQ(window.engine().expression(), "55555");
}

// The router hands each key to the focused widget itself: the widget, its own filters
// and the application's filters installed before the window meet each press once.
TEST(KeyRouting, TheFocusedFieldAndEarlierFiltersMeetEachKeyPressOnce) {
    struct Counter : QObject {
        QObject* target = nullptr;
        int presses = 0;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::KeyPress && watched == target) ++presses;
            return false;
        }
    };
    Counter application_filter;
    QCoreApplication::instance()->installEventFilter(&application_filter);
    {
        Orvanti window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QLineEdit* field = window.panel<PanelKey::standard>()->display;
        Counter field_filter;
        field->installEventFilter(&field_filter);
        application_filter.target = field_filter.target = field;
        field->setFocus();
        field->setCursorPosition(0);
        QTest::keyClick(field, '7');
        EXPECT_EQ(application_filter.presses, 1);
        EXPECT_EQ(field_filter.presses, 1);
        EXPECT_EQ(field->text(), "7");  // the field typed "70", then the engine showed "7"
        EXPECT_EQ(window.engine().expression(), "7");
        field->removeEventFilter(&field_filter);
    }
    QCoreApplication::instance()->removeEventFilter(&application_filter);
}

TEST_F(WindowTest, KeysAreIgnoredAwayFromTheKeypads) {
    click_keys(*window.panel<PanelKey::standard>(), {"4"});
    window.show_frame(PanelKey::graphing);
    QTest::keyClicks(&window, "12+");
    QTest::keyClick(&window, Qt::Key_Escape);
    QTest::keyClick(&window, Qt::Key_Backspace);
    EXPECT_EQ(window.engine().expression(), "4");
    window.show_frame(PanelKey::standard);
    EXPECT_EQ(window.panel<PanelKey::standard>()->display->text(), "4");
}

// The program never moves the focus: Qt gives it to the first control, never to the
// window itself, which a screen reader would announce as an empty frame.
TEST_F(WindowTest, TheWindowIsNoTabStopAndStartsWithTheFocusOnAControl) {
    EXPECT_EQ(window.focusPolicy(), Qt::NoFocus);
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(QApplication::focusWidget(), entry(PanelKey::standard));
    // Space presses the entry in focus: the panel it shows is the one on show already.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(window.shown_panel(), PanelKey::standard);
}

// --- Icon ----------------------------------------------------------------------------

// One test, not several: the cases share the file beside the test program.
TEST(WindowIcon, LoadedOnlyWhenPresentAndReadable) {
    const widget_test::FileBesideProgram icon_file("icone.ico");
    const QString& path = icon_file.path();
    struct Case {
        const char* name;
        std::function<void()> make;
        bool loaded;
    };
    const Case cases[] = {
        {"missing", [] {}, false},
        {"not an icon", [&] { widget_test::write_file(path, "this is no icon\n"); }, false},
        {"empty file", [&] { widget_test::write_file(path, {}); }, false},
        {"a directory", [&] { ASSERT_TRUE(QDir().mkpath(path)); }, false},
        {"our icon",
         [&] { ASSERT_TRUE(QFile::copy(ORVANTI_SOURCE_DIR "/resources/icone.ico", path)); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        icon_file.remove();
        c.make();
        Orvanti window;
        EXPECT_EQ(window.windowIcon().availableSizes().contains(QSize(32, 32)), c.loaded);
        if (!c.loaded) {
            EXPECT_TRUE(window.windowIcon().availableSizes().isEmpty());
        }
        EXPECT_EQ(window.shown_panel(), PanelKey::standard);
    }
}

// The keypads are built over the window's engine: closing the window takes them
// away before it, with a focused display too.
TEST(WindowLifetime, TheKeypadsGoBeforeTheEngine) {
    auto window = std::make_unique<Orvanti>();
    window->show();
    window->panel<PanelKey::standard>()->display->setFocus();
    std::vector<std::string> gone;
    QObject::connect(&window->engine(), &QObject::destroyed, [&] { gone.push_back("engine"); });
    QObject::connect(window->panel<PanelKey::standard>(), &QObject::destroyed,
                     [&] { gone.push_back("standard"); });
    QObject::connect(window->panel<PanelKey::scientific>(), &QObject::destroyed,
                     [&] { gone.push_back("scientific"); });
    window.reset();
    EXPECT_EQ(gone, (std::vector<std::string>{"standard", "scientific", "engine"}));
}

}  // namespace
