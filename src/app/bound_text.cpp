/*
 * Passes one string between widgets through Qt signals: a user's edit reaches set(), which stores
 * it and emits changed(), and that refreshes every bound widget, the sender included.
 */
#include "app/bound_text.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

BoundText::BoundText(QString initial, QObject* parent)
    : QObject(parent), value_(std::move(initial)) {}

void BoundText::set(const QString& text) {
    // Ends the round trip: a list updated by changed() calls set() again, with the text already
    // stored.
    if (text == value_) return;
    value_ = text;
    emit changed(value_);
}

void BoundText::bind(QLineEdit* field) {
    field->setText(value_);
    connect(this, &BoundText::changed, field, [field](const QString& text) {
        // Leaves the cursor alone when the field already shows the text (it is the one typing).
        if (field->text() != text) field->setText(text);
    });
    // textEdited, unlike textChanged, stays silent on setText(), so only the user's own edits come
    // back.
    connect(field, &QLineEdit::textEdited, this, &BoundText::set);
}

void BoundText::bind(QComboBox* list) {
    list->setCurrentText(value_);
    connect(this, &BoundText::changed, list, [list](const QString& text) {
        if (list->currentText() != text) list->setCurrentText(text);
    });
    connect(list, &QComboBox::currentTextChanged, this, &BoundText::set);
}

void BoundText::bind(QLabel* label) {
    label->setText(value_);
    connect(this, &BoundText::changed, label, &QLabel::setText);
}
