// The volume converter panel (still empty).
#include <QFrame>

#include "app/orvanti.h"

QFrame* Orvanti::_build_volume_frame() {
    return _make_panel();
}
