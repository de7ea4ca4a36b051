// Window-wide key routing.
#pragma once

#include <QObject>

class Orvanti;

// Hands every key press of the window to Orvanti::_on_key, once, after the
// focused widget (and the parents it propagated to) have handled it.
class KeyRouter : public QObject {
public:
    explicit KeyRouter(Orvanti* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Orvanti* window_;
    bool routing_ = false;
};
