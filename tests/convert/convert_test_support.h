// Typing, picking and converting in a converter form, for the panels' tests and the window's.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTest>

#include "convert/converter_form.h"
#include "ui/widget_test_support.h"

namespace convert_test {

// Replaces the amount by `text`, typed key by key.
inline void type_amount(const ConverterForm& form, const QString& text) {
    widget_test::retype(form.amount, text);
}

// Opens the list and clicks the item `text` in its popup.
inline void pick(QComboBox* list, const QString& text) {
    const int index = list->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    list->showPopup();
    QAbstractItemView* view = list->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    const QRect item = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    QApplication::processEvents();
    EXPECT_FALSE(view->window()->isVisible());
    EXPECT_EQ(list->currentText(), text);
}

inline void convert(const ConverterForm& form) {
    ASSERT_NE(form.convert, nullptr);
    QTest::mouseClick(form.convert, Qt::LeftButton);
}

}  // namespace convert_test
