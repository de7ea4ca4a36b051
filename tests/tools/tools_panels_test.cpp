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
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "app/entry_bounds.h"
#include "app/orvanti.h"
#include "text/date_text.h"
#include "widget_test_support.h"

namespace {

using widget_test::find_button;

constexpr char INVALID[] = "Format de date invalide (jj/mm/aaaa)";

class ToolPanels : public widget_test::WindowFixture {
protected:
    QLineEdit* entry(const char* panel, const char* name) {
        for (QLineEdit* field :
             window.frame(QString::fromLatin1(panel))->findChildren<QLineEdit*>())
            if (field->accessibleName() == QLatin1String(name)) return field;
        ADD_FAILURE() << "no entry " << name;
        return nullptr;
    }
    QLineEdit* decimal_entry() { return entry("programmer", "Valeur decimale"); }

    // The three rows, "Binaire", "Octal", "Hexadecimal" in that order.
    QStringList rows() const {
        QStringList texts;
        for (const auto& row : window.prog_rows) texts << row.value->text();
        return texts;
    }

    // Replaces the text of `field` by `text`, typed key by key.
    static void retype(QLineEdit* field, const QString& text) {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }

    // Replaces the text of `field` by `text` with Ctrl+A, Ctrl+V.
    static void paste(QLineEdit* field, const QString& text) {
        QApplication::clipboard()->setText(text);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    }
};

const QStringList ERRORS = {"Erreur", "Erreur", "Erreur"};

TEST_F(ToolPanels, ProgrammerStartsAtZeroWithNamedRows) {
    QFrame* panel = show("programmer");
    EXPECT_EQ(decimal_entry()->text(), "0");
    EXPECT_EQ(rows(), QStringList({"0b0", "0o0", "0x0"}));

    ASSERT_EQ(window.prog_rows.size(), 3u);
    const char* names[] = {"Binaire", "Octal", "Hexadecimal"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(names[i]);
        const auto& [name, label, area] = window.prog_rows[static_cast<std::size_t>(i)];
        EXPECT_EQ(name, names[i]);
        EXPECT_EQ(label->accessibleDescription(), names[i]);
        EXPECT_TRUE(label->accessibleName().isEmpty());
        EXPECT_TRUE(label->textInteractionFlags() & Qt::TextSelectableByMouse);
        EXPECT_EQ(label->font().family(), "Consolas");
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor("#0A6E0A"));
        EXPECT_TRUE(label->isVisible());
        EXPECT_TRUE(area->isAncestorOf(label));
    }
    QStringList headings;
    for (QLabel* label : panel->findChildren<QLabel*>("prog_heading")) {
        headings << label->text();
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor("#aaaaaa"));
    }
    EXPECT_EQ(headings, QStringList({"Binaire :", "Octal :", "Hexadecimal :"}));
}

TEST_F(ToolPanels, RowsFollowTheTypingAndComeBackAfterErreur) {
    show("programmer");
    QLineEdit* field = decimal_entry();
    retype(field, "");
    EXPECT_EQ(rows(), ERRORS);
    QTest::keyClick(field, '2');
    EXPECT_EQ(rows(), QStringList({"0b10", "0o2", "0x2"}));
    QTest::keyClicks(field, "55");
    EXPECT_EQ(rows(), QStringList({"0b11111111", "0o377", "0xff"}));
    QTest::keyClick(field, '.');
    EXPECT_EQ(rows(), ERRORS);
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(rows(), QStringList({"0b11111111", "0o377", "0xff"}));
    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClick(field, '-');
    EXPECT_EQ(rows(), QStringList({"-0b11111111", "-0o377", "-0xff"}));
    EXPECT_EQ(field->text(), "-255");

    // The keys went to the entry only, never to the calculator.
    EXPECT_EQ(window.display_var.get(), "0");
    EXPECT_TRUE(window.expression.empty());
}

TEST_F(ToolPanels, RowsFollowPastesAndDrops) {
    show("programmer");
    QLineEdit* field = decimal_entry();
    paste(field, " -5 ");
    EXPECT_EQ(rows(), QStringList({"-0b101", "-0o5", "-0x5"}));

    // The context menu's "Coller": no key is released in the entry.
    QApplication::clipboard()->setText(QString::fromUtf8("\u0661\u0662\u0663"));
    field->selectAll();
    field->paste();
    EXPECT_EQ(rows(), QStringList({"0b1111011", "0o173", "0x7b"}));

    field->clear();  // as the context menu's "Supprimer" would
    QMimeData data;
    data.setText("1_000");
    const QPointF at = field->rect().center();
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &drop);
    EXPECT_EQ(field->text(), "1_000");
    EXPECT_EQ(rows(), QStringList({"0b1111101000", "0o1750", "0x3e8"}));
}

TEST_F(ToolPanels, LongestValueScrollsInsideItsRowAndNeverWidensTheWindow) {
    QFrame* panel = show("programmer");
    const QSize size = window.size();
    const QSize minimum = window.minimumSizeHint();
    const int panel_width = panel->width();
    QLineEdit* field = decimal_entry();

    paste(field, QString(4300, '9'));
    QApplication::processEvents();
    const QStringList longest = rows();
    EXPECT_EQ(longest[0].size(), 2 + 14285);
    EXPECT_EQ(longest[1].size(), 2 + 4762);
    EXPECT_EQ(longest[2].size(), 2 + 3572);
    EXPECT_EQ(window.size(), size);
    EXPECT_EQ(window.minimumSizeHint(), minimum);
    EXPECT_EQ(panel->width(), panel_width);
    for (const auto& [name, label, area] : window.prog_rows) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_LE(area->geometry().right(), panel->width());
        // The whole line shows above the scroll bar.
        EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
        EXPECT_GE(area->viewport()->height(), label->sizeHint().height());
    }
    // The last row can be scrolled to its last digit.
    QScrollBar* bar = window.prog_rows[0].area->horizontalScrollBar();
    bar->setValue(bar->maximum());
    EXPECT_GT(bar->maximum(), 100000);

    // One more digit is one too many; taking it back shows the forms again.
    field->end(false);
    QTest::keyClick(field, '9');
    QApplication::processEvents();
    EXPECT_EQ(rows(), ERRORS);
    EXPECT_FALSE(bar->isVisible());
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(rows(), longest);
    EXPECT_EQ(window.size(), size);
}

TEST_F(ToolPanels, ARowTakesItsScrollBarOnlyWhileTheWindowIsTooNarrow) {
    show("programmer");
    paste(decimal_entry(), "1" + QString(24, '0'));  // 83 binary digits, some 850 px
    QApplication::processEvents();
    QLabel* binary = window.prog_rows[0].value;
    QScrollArea* area = window.prog_rows[0].area;
    const int line = binary->sizeHint().height();
    EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
    EXPECT_GE(area->viewport()->height(), line);

    window.resize(1400, window.height());
    QApplication::processEvents();
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_EQ(area->height(), line);
    EXPECT_EQ(binary->width(), area->width());

    window.resize(560, window.height());
    QApplication::processEvents();
    EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
    EXPECT_GE(area->viewport()->height(), line);
}

TEST_F(ToolPanels, APasteIsReadWholeOrRefusedWhole) {
    show("programmer");
    QLineEdit* field = decimal_entry();
    // Read whole: never the forms of a number that only a cut text would give.
    const std::pair<QString, QStringList> pasted[] = {
        {QString(9999, ' ') + "12", {"0b1100", "0o14", "0xc"}},
        {QString(9998, ' ') + "12x", ERRORS},
        {QString(PROGRAMMER_MAX_LENGTH - 2, ' ') + "12", {"0b1100", "0o14", "0xc"}},
        // The longest number: 4300 digits, "_" between each two, a sign.
        {"  -" + QString("9_").repeated(4299) + "9  ", {}},
    };
    for (const auto& [text, forms] : pasted) {
        SCOPED_TRACE(text.size());
        paste(field, text);
        EXPECT_EQ(field->text(), text);
        if (!forms.isEmpty()) {
            EXPECT_EQ(rows(), forms);
        }
    }
    EXPECT_TRUE(rows()[0].startsWith("-0b1"));
    EXPECT_EQ(rows()[0].size(), 3 + 14285);

    // Refused whole: the text and its forms stay.
    paste(field, "255");
    for (const QString& refused :
         {QString(PROGRAMMER_MAX_LENGTH - 1, ' ') + "12", QString(1 << 20, QLatin1Char('7'))}) {
        paste(field, refused);
        EXPECT_EQ(field->text(), "255");
        EXPECT_EQ(rows(), QStringList({"0b11111111", "0o377", "0xff"}));
    }

    QFrame* panel = show("date");
    for (const char* name : {"Date de depart", "Date de fin"}) {
        SCOPED_TRACE(name);
        QLineEdit* date = entry("date", name);
        const QString before = date->text();
        paste(date, "01/01/2024" + QString(1 << 20, ' '));
        EXPECT_EQ(date->text(), before);
        QTest::mouseClick(find_button(panel, "Calculer la difference"), Qt::LeftButton);
        EXPECT_EQ(window.date_result.get(), "Difference : 0 jour(s)");
    }
}

TEST_F(ToolPanels, DatesStartTodayAndTheButtonCounts) {
    QFrame* panel = show("date");
    QLineEdit* start = entry("date", "Date de depart");
    QLineEdit* end = entry("date", "Date de fin");
    QPushButton* button = find_button(panel, "Calculer la difference");
    ASSERT_NE(button, nullptr);
    auto* result = panel->findChild<QLabel*>("date_result");
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(start->text(), typed_text::date_to_text(QDate::currentDate()));
    EXPECT_EQ(end->text(), start->text());
    EXPECT_EQ(result->text(), "");
    EXPECT_TRUE(result->accessibleName().isEmpty());
    EXPECT_EQ(result->palette().color(QPalette::WindowText), QColor("#0A6E0A"));
    EXPECT_EQ(button->palette().color(QPalette::ButtonText), QColor("#FFFFFF"));

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(result->text(), "Difference : 0 jour(s)");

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
    EXPECT_EQ(window.display_var.get(), "0");
}

TEST_F(ToolPanels, TextsSurviveASwitchToAnotherPanel) {
    show("programmer");
    retype(decimal_entry(), "-5");
    QFrame* panel = show("date");
    retype(entry("date", "Date de depart"), "01/01/2024");
    retype(entry("date", "Date de fin"), "01/01/2025");
    QTest::mouseClick(find_button(panel, "Calculer la difference"), Qt::LeftButton);

    show("standard");
    show("programmer");
    EXPECT_EQ(decimal_entry()->text(), "-5");
    EXPECT_EQ(rows(), QStringList({"-0b101", "-0o5", "-0x5"}));
    show("date");
    EXPECT_EQ(entry("date", "Date de depart")->text(), "01/01/2024");
    EXPECT_EQ(entry("date", "Date de fin")->text(), "01/01/2025");
    EXPECT_EQ(window.date_result.get(), "Difference : 366 jour(s)");
}

}  // namespace
