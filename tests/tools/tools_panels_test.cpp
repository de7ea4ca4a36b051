// The Programmer and date panels driven through their real widgets: typing,
// pasting and dropping into the entries, the button, switching panels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <algorithm>

#include "text/date_text.h"
#include "tools/date_panel.h"
#include "tools/programmer_panel.h"
#include "tools/tools_test_support.h"
#include "ui/entry_bounds.h"
#include "ui/widget_test_support.h"

namespace {

using tools_test::rows;
using widget_test::retype;
using widget_test::show_alone;

constexpr char INVALID[] = "Format de date invalide (jj/mm/aaaa)";

// An entry that is no integer puts the error word in all three rows at once; no row keeps an older
// value.
const QStringList ERRORS = {"Erreur", "Erreur", "Erreur"};

// Replaces the text of `field` by `text` with Ctrl+A, Ctrl+V.
void paste(QLineEdit* field, const QString& text) {
    QApplication::clipboard()->setText(text);
    field->setFocus();
    // The selection makes the paste a replacement. It also means that a refused paste has to leave
    // the selected text in place.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

// --- The Programmer panel, alone ---------------------------------------------------------

class ProgrammerPanelTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each one starts with a freshly shown panel
    // and no text left by another.
    void SetUp() override { show_alone(panel); }

    // Shortens the calls in the tests; the `::` is needed because this method hides the free
    // function of the same name.
    QStringList rows() const { return ::rows(panel); }

    ProgrammerPanel panel;
};

TEST_F(ProgrammerPanelTest, StartsAtZeroWithNamedRows) {
    EXPECT_EQ(panel.prog_entry->accessibleName(), "Valeur décimale");
    EXPECT_EQ(panel.prog_entry->text(), "0");
    EXPECT_EQ(rows(), QStringList({"0b0", "0o0", "0x0"}));

    ASSERT_EQ(panel.prog_rows.size(), 3u);
    const char* names[] = {"Binaire", "Octal", "Hexadecimal"};
    // As assistive tools say them.
    const char* spoken[] = {"Binaire", "Octal", "Hexadécimal"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(names[i]);
        const auto& [name, label, area, heading] = panel.prog_rows[static_cast<std::size_t>(i)];
        EXPECT_EQ(name, names[i]);
        EXPECT_EQ(label->accessibleDescription(), spoken[i]);
        EXPECT_EQ(heading->accessibleName(), spoken[i]);
        EXPECT_EQ(heading->buddy(), label);  // which names the value for assistive tools
        // The value said without its prefix, which the base says.
        EXPECT_EQ(label->accessibleName(), QString::fromUtf8(spoken[i]) + ", 0");
        EXPECT_TRUE(label->textInteractionFlags() & Qt::TextSelectableByMouse);
        EXPECT_EQ(label->font().family(), "Consolas");
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor("#0A6E0A"));
        EXPECT_TRUE(label->isVisible());
        EXPECT_TRUE(area->isAncestorOf(label));
    }
    // The headings, each level with its row.
    const auto top = [this](QWidget* widget) { return widget->mapTo(&panel, QPoint(0, 0)).y(); };
    QStringList headings;
    for (const auto& row : panel.prog_rows) {
        headings << row.heading->text();
        EXPECT_EQ(row.heading->palette().color(QPalette::WindowText), QColor("#aaaaaa"));
        EXPECT_EQ(top(row.heading), top(row.area)) << row.heading->text().toStdString();
    }
    EXPECT_EQ(headings, QStringList({"Binaire :", "Octal :", "Hexadecimal :"}));
}

TEST_F(ProgrammerPanelTest, RowsFollowTheTypingAndComeBackAfterErreur) {
    QLineEdit* field = panel.prog_entry;
    retype(field, "");
    EXPECT_EQ(rows(), ERRORS);
    QTest::keyClick(field, '2');
    EXPECT_EQ(rows(), QStringList({"0b10", "0o2", "0x2"}));
    QTest::keyClicks(field, "55");
    EXPECT_EQ(rows(), QStringList({"0b11111111", "0o377", "0xff"}));
    // Reached with Tab, a row is said by its base and its digits, in groups.
    EXPECT_EQ(panel.prog_rows[0].value->accessibleName(), "Binaire, 1 1 1 1, 1 1 1 1");
    EXPECT_EQ(panel.prog_rows[1].value->accessibleName(), "Octal, 3 7 7");
    EXPECT_EQ(panel.prog_rows[2].value->accessibleName(), "Hexadécimal, F F");
    QTest::keyClick(field, '.');
    EXPECT_EQ(rows(), ERRORS);
    EXPECT_EQ(panel.prog_rows[1].value->accessibleName(), "Octal, Erreur");
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(rows(), QStringList({"0b11111111", "0o377", "0xff"}));
    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClick(field, '-');
    EXPECT_EQ(rows(), QStringList({"-0b11111111", "-0o377", "-0xff"}));
    EXPECT_EQ(field->text(), "-255");
}

TEST_F(ProgrammerPanelTest, RowsFollowPastesAndDrops) {
    QLineEdit* field = panel.prog_entry;
    // The blanks around the number are allowed, so they do not lead to the error rows.
    paste(field, " -5 ");
    EXPECT_EQ(rows(), QStringList({"-0b101", "-0o5", "-0x5"}));

    // The context menu's "Coller": no key is released in the entry.
    QApplication::clipboard()->setText(QString::fromUtf8("\u0661\u0662\u0663"));
    field->selectAll();
    field->paste();
    EXPECT_EQ(rows(), QStringList({"0b1111011", "0o173", "0x7b"}));

    // Empties the entry first, so that the dropped text is all it holds afterwards.
    field->clear();  // as the context menu's "Supprimer" would
    QMimeData data;
    data.setText("1_000");
    const QPointF at = field->rect().center();
    // The enter event has to come first: Qt passes a drop on to the widget that accepted the
    // preceding drag. `data` is only pointed to by the events and must outlive them.
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &drop);
    EXPECT_EQ(field->text(), "1_000");
    EXPECT_EQ(rows(), QStringList({"0b1111101000", "0o1750", "0x3e8"}));
}

// A panel that grew would widen the window it is shown in. Its rows do grow
// taller, by their scroll bars.
TEST_F(ProgrammerPanelTest, LongestValueScrollsInsideItsRowAndNeverWidensThePanel) {
    // Size and minimum width are taken while the entry still holds "0", to compare with once the
    // rows hold thousands of digits.
    const QSize size = panel.size();
    const int minimum = panel.minimumSizeHint().width();
    QLineEdit* field = panel.prog_entry;

    paste(field, QString(4300, '9'));
    // Lets the pending layout work run, so the geometry checked below belongs to the new text.
    QApplication::processEvents();
    const QStringList longest = rows();
    EXPECT_EQ(longest[0].size(), 2 + 14285);
    EXPECT_EQ(longest[1].size(), 2 + 4762);
    EXPECT_EQ(longest[2].size(), 2 + 3572);
    EXPECT_EQ(panel.size(), size);
    EXPECT_EQ(panel.minimumSizeHint().width(), minimum);
    for (const auto& [name, label, area, heading] : panel.prog_rows) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_LE(area->geometry().right(), panel.width());
        // The whole line shows above the scroll bar.
        EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
        // The viewport leaves out the scroll bar, so its height is the room the text really has.
        EXPECT_GE(area->viewport()->height(), label->sizeHint().height());
    }
    // The last row can be scrolled to its last digit.
    QScrollBar* bar = panel.prog_rows[0].area->horizontalScrollBar();
    bar->setValue(bar->maximum());
    // A range above 100000 pixels, about 7 for each of the 14287 characters, shows that the label
    // has its full width inside the area and is not cut or squeezed.
    EXPECT_GT(bar->maximum(), 100000);

    // One more digit is one too many; taking it back shows the forms again.
    field->end(false);
    QTest::keyClick(field, '9');
    QApplication::processEvents();
    EXPECT_EQ(rows(), ERRORS);
    // The error word fits in the row, so the scroll bar has to go again.
    EXPECT_FALSE(bar->isVisible());
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(rows(), longest);
    EXPECT_EQ(panel.size(), size);
}

TEST_F(ProgrammerPanelTest, ARowTakesItsScrollBarOnlyWhileThePanelIsTooNarrow) {
    paste(panel.prog_entry, "1" + QString(24, '0'));  // 83 binary digits, some 850 px
    QApplication::processEvents();
    QLabel* binary = panel.prog_rows[0].value;
    QScrollArea* area = panel.prog_rows[0].area;
    const int line = binary->sizeHint().height();
    EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
    EXPECT_GE(area->viewport()->height(), line);

    // Wider by what the row lacks, whatever the system's digits measure.
    const int lacking = binary->sizeHint().width() - area->width();
    ASSERT_GT(lacking, 0);
    panel.resize(panel.width() + lacking + 10, panel.height());
    QApplication::processEvents();
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_EQ(area->height(), line);
    EXPECT_EQ(binary->width(), area->width());

    panel.resize(widget_test::PANEL_SIZE);
    QApplication::processEvents();
    EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
    EXPECT_GE(area->viewport()->height(), line);
}

TEST_F(ProgrammerPanelTest, APasteIsReadWholeOrRefusedWhole) {
    QLineEdit* field = panel.prog_entry;
    // Read whole: never the forms of a number that only a cut text would give.
    const std::pair<QString, QStringList> pasted[] = {
        {QString(9999, ' ') + "12", {"0b1100", "0o14", "0xc"}},
        {QString(9998, ' ') + "12x", ERRORS},
        {QString(PROGRAMMER_MAX_LENGTH - 2, ' ') + "12", {"0b1100", "0o14", "0xc"}},
        // The longest number: 4300 digits, "_" between each two, a sign.
        {"  -" + QString("9_").repeated(4299) + "9  ", {}},
    };
    for (const auto& [text, forms] : pasted) {
        // Traces the length, since the texts are mostly blanks and thousands of characters long.
        SCOPED_TRACE(text.size());
        paste(field, text);
        // The entry keeps the text as pasted, blanks and underscores included; only the rows show
        // the number read from it.
        EXPECT_EQ(field->text(), text);
        if (!forms.isEmpty()) {
            EXPECT_EQ(rows(), forms);
        }
    }
    EXPECT_TRUE(rows()[0].startsWith("-0b1"));
    // Still about the last pasted text: 3 characters for "-0b", then the 14285 binary digits of
    // 4300 nines.
    EXPECT_EQ(rows()[0].size(), 3 + 14285);

    // Refused whole: the text and its forms stay.
    paste(field, "255");
    // The first text is one character over the limit, (`PROGRAMMER_MAX_LENGTH` - 1) + 2, and would
    // read as 12 if the limit were not applied. The second is over a million sevens.
    for (const QString& refused :
         {QString(PROGRAMMER_MAX_LENGTH - 1, ' ') + "12", QString(1 << 20, QLatin1Char('7'))}) {
        paste(field, refused);
        EXPECT_EQ(field->text(), "255");
        EXPECT_EQ(rows(), QStringList({"0b11111111", "0o377", "0xff"}));
    }

    DatePanel dates;
    show_alone(dates);
    for (QLineEdit* date : {dates.start_entry, dates.end_entry}) {
        SCOPED_TRACE(date->accessibleName().toStdString());
        const QString before = date->text();
        // Cut after ten characters this would be a valid date, so an unchanged entry proves that
        // the paste was refused and not shortened.
        paste(date, "01/01/2024" + QString(1 << 20, ' '));
        EXPECT_EQ(date->text(), before);
        QTest::mouseClick(dates.compute_button, Qt::LeftButton);
        // Both entries still hold the day they started with, so the difference stays 0.
        EXPECT_EQ(dates.date_result.get(), "Difference : 0 jour(s)");
    }
}

// --- The date panel, alone ----------------------------------------------------------------

TEST(DatePanelTest, DatesStartTodayAndTheButtonCounts) {
    DatePanel panel;
    show_alone(panel);
    QLineEdit* start = panel.start_entry;
    QLineEdit* end = panel.end_entry;
    QPushButton* button = panel.compute_button;
    QLabel* result = panel.result_label;
    ASSERT_NE(button, nullptr);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(start->accessibleName(), "Date de départ");
    EXPECT_EQ(end->accessibleName(), "Date de fin");
    EXPECT_EQ(button->text(), "Calculer la difference");
    EXPECT_EQ(button->accessibleName(), "Calculer la différence");
    EXPECT_EQ(start->text(), typed_text::date_to_text(QDate::currentDate()));
    EXPECT_EQ(end->text(), start->text());
    EXPECT_EQ(result->text(), "");
    EXPECT_TRUE(result->accessibleName().isEmpty());
    EXPECT_EQ(result->palette().color(QPalette::WindowText), QColor("#0A6E0A"));
    EXPECT_EQ(button->palette().color(QPalette::ButtonText), QColor("#FFFFFF"));

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(result->text(), "Difference : 0 jour(s)");
    // Said without its punctuation, which a screen reader would spell.
    EXPECT_EQ(result->accessibleName(), "Différence, 0 jour");

    retype(start, "28/02/2024");
    retype(end, "01/03/2024");
    EXPECT_EQ(result->text(), "Difference : 0 jour(s)") << "nothing is computed while typing";
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(result->text(), "Difference : 2 jour(s)");

    retype(start, "31/04/2024");
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(result->text(), INVALID);
    EXPECT_EQ(start->text(), "31/04/2024");

    QTest::keyClick(start, Qt::Key_Home);
    QTest::keyClick(start, Qt::Key_Delete);  // "1/04/2024"
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(result->text(), "Difference : -31 jour(s)");
}

}  // namespace
