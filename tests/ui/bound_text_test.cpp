// One text value shown by several widgets, edited from any of them.
#include "ui/bound_text.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

TEST(BoundText, SettingUpdatesEveryBoundWidget) {
    BoundText text(QStringLiteral("0"));
    QLineEdit first, second;
    QLabel label;
    QComboBox list;
    list.addItems({"EUR", "USD", "GBP"});
    text.bind(&first, 100);
    text.bind(&second, 100);
    text.bind(&label);
    // Set before the list is bound, so that the value is one of its items, which "0" is not.
    text.set(QStringLiteral("USD"));
    // Leaves the list on "EUR", so that only the binding can bring it to "USD".
    list.setCurrentIndex(0);
    text.bind(&list);  // a list shows the value it is bound to
    EXPECT_EQ(list.currentText(), "USD");

    text.set(QStringLiteral("GBP"));
    EXPECT_EQ(first.text(), "GBP");
    EXPECT_EQ(second.text(), "GBP");
    EXPECT_EQ(label.text(), "GBP");
    EXPECT_EQ(list.currentText(), "GBP");
}

TEST(BoundText, TypingAndPickingSetTheValue) {
    BoundText text(QStringLiteral("12"));
    QLineEdit typed, other;
    text.bind(&typed, 100);
    text.bind(&other, 100);
    // With the caret in front, '3' turns "12" into "312" and leaves the caret at 1. Writing the
    // value back into the typing field with setText() would move it to the end, at 3.
    typed.setCursorPosition(0);
    QTest::keyClick(&typed, '3');
    EXPECT_EQ(text.get(), "312");
    EXPECT_EQ(other.text(), "312");
    EXPECT_EQ(typed.cursorPosition(), 1) << "the typing field keeps its cursor";

    QComboBox list;
    list.addItems({"m", "km"});
    text.bind(&list);
    // Index 1 is neither the first item nor an empty choice, so this is a real change whatever the
    // list showed for "312", which it lacks.
    list.setCurrentIndex(1);
    EXPECT_EQ(text.get(), "km");
    EXPECT_EQ(typed.text(), "km");
}

TEST(BoundText, ChangedOnlyWhenTheTextChanges) {
    BoundText text(QStringLiteral("a"));
    QSignalSpy changed(&text, &BoundText::changed);
    // Of the three calls only the second changes the text, from "a" to "b", hence one signal.
    text.set(QStringLiteral("a"));
    text.set(QStringLiteral("b"));
    text.set(QStringLiteral("b"));
    EXPECT_EQ(changed.count(), 1);
}

}  // namespace
