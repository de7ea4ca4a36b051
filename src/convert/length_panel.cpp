// The length converter panel (still empty).
#include <QFrame>

#include "app/orvanti.h"

QFrame* Orvanti::_build_length_frame() {
    return _make_panel();
}
