/*
 * Turns lists of key labels into real left clicks: the literal-list overload converts its labels
 * from UTF-8 and hands them to the vector one, which records a failure and stops at the first
 * label the panel lacks.
 */
#include "keypad/keypad_test_support.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

namespace widget_test {

QString joined(const std::vector<QString>& keys) {
    QString text;
    for (const QString& key : keys) text += key + ' ';
    return text;
}

void click_keys(KeypadPanel& keypad, const std::vector<QString>& labels) {
    for (const QString& label : labels) {
        QPushButton* key = keypad.key(label);
        if (key == nullptr) {
            ADD_FAILURE() << "no key " << label.toStdString();
            return;
        }
        QTest::mouseClick(key, Qt::LeftButton);
    }
}

void click_keys(KeypadPanel& keypad, std::initializer_list<const char*> labels) {
    std::vector<QString> texts;
    for (const char* label : labels) texts.push_back(QString::fromUtf8(label));
    click_keys(keypad, texts);
}

}  // namespace widget_test
