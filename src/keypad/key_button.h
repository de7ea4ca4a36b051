// A keypad key: a push button whose natural size is 5 characters by 2 lines of
// its font. Its face is the palette's Button colour (set_key_face) and lights up
// to BTN_HOVER under the pointer and while held. Qt holds Leave back while the
// button is held, so a key dragged off checks the pointer on its mouse moves.
#pragma once

#include <QPushButton>

class KeyButton : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Whether the pointer is over the key: Qt's enter and leave, and while the
    // key is held, the mouse moves.
    void set_hovered(bool hovered);

    bool hovered_ = false;
};
