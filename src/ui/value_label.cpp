#include "ui/value_label.h"

#include <QLabel>

#include "ui/bound_text.h"

void make_value_selectable(QLabel* label) {
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Qt makes a keyboard-selectable label a click stop only; the keyboard needs Tab to get there.
    label->setFocusPolicy(Qt::StrongFocus);
}

void make_value_selectable(QLabel* label, BoundText& text) {
    make_value_selectable(label);
    const auto follow = [label](const QString& value) {
        label->setFocusPolicy(value.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
    };
    follow(text.get());
    QObject::connect(&text, &BoundText::changed, label, follow);
}
