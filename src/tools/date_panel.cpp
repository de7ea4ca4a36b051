// The date difference panel (still empty).
#include <QFrame>

#include "app/orvanti.h"

QFrame* Orvanti::_build_date_frame() {
    return _make_panel();
}
