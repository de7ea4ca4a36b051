// The currency converter panel (still empty).
#include <QFrame>

#include "app/orvanti.h"

QFrame* Orvanti::_build_currency_frame() {
    return _make_panel();
}
