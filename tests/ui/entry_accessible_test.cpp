// What assistive tools read from an entry field, through the interface that
// install_look() gives every QLineEdit: the whole text in one attribute run
// (Orca reads a line run by run), and edits made through it reaching the field.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <QPoint>
#include <QRect>
#include <QString>

#include "ui/widget_test_support.h"

namespace {

QAccessibleInterface* interface_of(QLineEdit& field) {
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(&field);
    EXPECT_NE(found, nullptr);
    return found;
}

TEST(EntryAccessible, TheWholeTextIsReadAsOneRun) {
    struct Case {
        QString text;
        int width;  // narrow enough, the text scrolls
        bool read_only;
    };
    const Case cases[] = {
        {QStringLiteral("sin(x)"), 200, false},
        {QStringLiteral("0"), 200, true},
        {QString(), 200, false},
        {QStringLiteral("16/12/2026"), 200, false},
        {QStringLiteral("2\U0001D465+1"), 200, false},  // 𝑥 takes two UTF-16 units
        {QStringLiteral("sqrt(x)*sin(x)+cos(x)/3"), 60, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QLineEdit field;
        field.setAccessibleName(QStringLiteral("Fonction f(x)"));
        field.setReadOnly(c.read_only);
        field.setText(c.text);
        field.resize(c.width, 30);
        field.grab();  // painted once: scrolled as on screen
        QAccessibleInterface* entry = interface_of(field);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->role(), QAccessible::EditableText);
        EXPECT_EQ(entry->text(QAccessible::Name), "Fonction f(x)");
        EXPECT_EQ(entry->text(QAccessible::Value), c.text);
        EXPECT_TRUE(entry->state().editable);
        EXPECT_EQ(bool(entry->state().readOnly), c.read_only);

        QAccessibleTextInterface* text = entry->textInterface();
        ASSERT_NE(text, nullptr);
        const int length = int(c.text.size());
        ASSERT_EQ(text->characterCount(), length);
        EXPECT_EQ(text->text(0, length), c.text);
        // Orca asks the run at each offset in turn and reads up to the end of the last one.
        for (int offset = 0; offset <= length; ++offset) {
            int start = -1;
            int end = -1;
            EXPECT_EQ(text->attributes(offset, &start, &end), QString());
            EXPECT_EQ(start, 0) << "at " << offset;
            EXPECT_EQ(end, length) << "at " << offset;
        }
        // A point in a character's rectangle leads back to it, scrolled or not.
        for (int offset = 0; offset < length; ++offset) {
            if (c.text.at(offset).isLowSurrogate()) continue;
            const QRect box = text->characterRect(offset);
            EXPECT_EQ(text->offsetAtPoint(QPoint(box.left() + box.width() / 4, box.center().y())),
                      offset);
        }
        // The word and the sentence at the caret, at the end: Qt 6.4's own search
        // never comes back when the text ends one.
        for (auto boundary : {QAccessible::WordBoundary, QAccessible::SentenceBoundary}) {
            int start = -1;
            int end = -1;
            const QString item = text->textAtOffset(-2, boundary, &start, &end);
            EXPECT_TRUE(c.text.endsWith(item)) << item.toStdString();
            EXPECT_LE(end, length);
        }
    }
}

TEST(EntryAccessible, EditsThroughTheInterfaceReachTheField) {
    struct Case {
        const char* what;
        void (*edit)(QAccessibleInterface*);
        QString text;
        int selection_start;  // -1: nothing selected
        int selection_length;
        int cursor;
    };
    const Case cases[] = {
        {"insertText",
         [](QAccessibleInterface* e) { e->editableTextInterface()->insertText(0, "0"); },
         "016/12/2026", -1, 0, 11},
        {"deleteText",
         [](QAccessibleInterface* e) { e->editableTextInterface()->deleteText(2, 5); }, "16/2026",
         -1, 0, 7},
        {"replaceText",
         [](QAccessibleInterface* e) { e->editableTextInterface()->replaceText(3, 5, "01"); },
         "16/01/2026", -1, 0, 10},
        {"setText", [](QAccessibleInterface* e) { e->setText(QAccessible::Value, "17/12/2026"); },
         "17/12/2026", -1, 0, 10},
        {"setSelection", [](QAccessibleInterface* e) { e->textInterface()->setSelection(0, 3, 5); },
         "16/12/2026", 3, 2, 5},
        {"addSelection", [](QAccessibleInterface* e) { e->textInterface()->addSelection(6, 10); },
         "16/12/2026", 6, 4, 10},
        {"removeSelection",
         [](QAccessibleInterface* e) {
             e->textInterface()->setSelection(0, 0, 2);
             e->textInterface()->removeSelection(0);
         },
         "16/12/2026", -1, 0, 2},
        {"setCursorPosition",
         [](QAccessibleInterface* e) { e->textInterface()->setCursorPosition(2); }, "16/12/2026",
         -1, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QLineEdit field;
        field.setText(QStringLiteral("16/12/2026"));
        QAccessibleInterface* entry = interface_of(field);
        ASSERT_NE(entry, nullptr);
        c.edit(entry);
        EXPECT_EQ(field.text(), c.text);
        EXPECT_EQ(field.selectionStart(), c.selection_start);
        EXPECT_EQ(field.selectionLength(), c.selection_length);
        EXPECT_EQ(field.cursorPosition(), c.cursor);

        // And the interface reads the field as it now is.
        QAccessibleTextInterface* text = entry->textInterface();
        EXPECT_EQ(entry->text(QAccessible::Value), c.text);
        EXPECT_EQ(text->cursorPosition(), c.cursor);
        EXPECT_EQ(text->selectionCount(), c.selection_start < 0 ? 0 : 1);
        int start = -1;
        int end = -1;
        text->selection(0, &start, &end);
        EXPECT_EQ(start, c.selection_start);
        EXPECT_EQ(end, c.selection_start + c.selection_length);
    }
}

}  // namespace
