// The Programmer panel (still empty).
#include <QFrame>

#include "app/orvanti.h"

QFrame* Orvanti::_build_programmer_frame() {
    return _make_panel();
}
