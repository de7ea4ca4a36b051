// A keypad key: a push button whose natural size is 5 characters by 2 lines of
// its font, and whose face turns BTN_HOVER while the pointer is over it.
#pragma once

#include <QPushButton>

class KeyButton : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};
