// What the window knows of a panel: a frame it shows and hides, told when it is
// shown and handed the window's key presses while it is.
#pragma once

#include <QFrame>

class QKeyEvent;

class Panel : public QFrame {
    Q_OBJECT

public:
    // Hidden until the window shows it.
    explicit Panel(QWidget* parent = nullptr);

    // The first show hands the widgets their held fonts (hold_font_until_shown).
    void setVisible(bool visible) override;

    // Runs each time the window shows this panel, once it is visible.
    virtual void shown() {}

    // Every key press in the window while this panel is shown, once the focused
    // widget has had it.
    virtual void key_pressed(const QKeyEvent& event);

signals:
    // A text for screen readers to say now, wherever the keyboard focus is: a
    // result that appeared away from the focused control.
    void announce(const QString& text);

private:
    bool fonts_released_ = false;
};
