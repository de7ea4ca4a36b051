// A push button that follows the pointer over it: Qt's enter and leave, and while
// a mouse button is held on it, the mouse moves (Qt holds Leave back then).
#pragma once

#include <QPushButton>

class HoverButton : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    // The pointer is now over the button, or not; called on every such event.
    virtual void pointer_over(bool over) = 0;

    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};
