// A keypad key: a push button whose natural size is 5 characters by 2 lines of its font.
#pragma once

#include <QPushButton>

class KeyButton : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
};
