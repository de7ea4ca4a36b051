// A keypad key: a push button whose natural size is 5 characters by 2 lines of
// its font. Its face is the palette's Button colour (set_key_face) and lights up
// to BTN_HOVER under the pointer and while held.
#pragma once

#include "ui/hover_button.h"

class KeyButton : public HoverButton {
    Q_OBJECT

public:
    using HoverButton::HoverButton;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void pointer_over(bool over) override;

private:
    bool hovered_ = false;
};
