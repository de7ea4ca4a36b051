// The volume converter panel.
#include <QFrame>

#include "app/orvanti.h"
#include "text/units.h"

QFrame* Orvanti::_build_volume_frame() {
    return _build_unit_frame(typed_text::VOLUME_TO_L);
}
