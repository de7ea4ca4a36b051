// Window-wide key routing.
#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

// Says once of every key press in `window`, after the focused widget (and the
// parents it propagated to) have handled it.
// Why it re-sends: Qt has no hook after a widget's handling, so the filter delivers
// the key itself, once; an application filter installed after this one sees it twice.
class KeyRouter : public QObject {
    Q_OBJECT

public:
    // Watches the whole application for key presses in `window`.
    explicit KeyRouter(QWidget* window);
    ~KeyRouter() override;

signals:
    void key_pressed(const QKeyEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    bool routing_ = false;
};
