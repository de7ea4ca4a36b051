// A keypad key: a push button whose natural size is 5 characters by 2 lines of
// its font. Its faces come from the window's style sheet (:hover, :pressed); the
// subclass exists for the size and for one thing the sheet cannot express: Qt
// holds Leave back while the button is held, so a key dragged off would keep its
// hover face until the release.
#pragma once

#include <QPushButton>

class KeyButton : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
};
