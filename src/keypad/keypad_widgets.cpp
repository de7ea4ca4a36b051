// The pieces both keypad panels are made of: the display field, the keypad
// container and the key factory.
#include <QBoxLayout>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>

#include "app/orvanti.h"
#include "app/palette.h"
#include "keypad/key_button.h"

QLineEdit* Orvanti::_build_display(QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QStringLiteral("display"));
    field->setAccessibleName(QStringLiteral("Affichage"));
    field->setFont(QFont(QString::fromLatin1(FONT_MONO), 20));
    field->setAlignment(Qt::AlignRight);
    display_var.bind(field);
    parent->layout()->addWidget(field);
    return field;
}

QFrame* Orvanti::_make_keypad(QWidget* panel) {
    auto* keypad = new QFrame(panel);
    keypad->setObjectName(QStringLiteral("keypad"));
    auto* grid = new QGridLayout(keypad);
    // Each key keeps 2 px free on every side.
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setSpacing(4);
    panel->layout()->addWidget(keypad);
    static_cast<QBoxLayout*>(panel->layout())->setStretchFactor(keypad, 1);
    return keypad;
}

QPushButton* Orvanti::_make_button(QWidget* parent, const QString& text,
                                   std::function<void()> command, int col, int row, int colspan,
                                   const char* bg) {
    auto* key = new KeyButton(text, parent);
    key->setFont(QFont(QString::fromLatin1(FONT_MAIN), 11, QFont::Bold));
    key->setProperty("face", QString::fromLatin1(bg));
    // Clicking a key leaves the keyboard focus where it was, e.g. in a display field.
    key->setFocusPolicy(Qt::TabFocus);
    key->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    key->installEventFilter(this);
    connect(key, &QPushButton::clicked, this, std::move(command));
    static_cast<QGridLayout*>(parent->layout())->addWidget(key, row, col, 1, colspan);
    return key;
}
