// The length converter panel.
#include <QFrame>

#include "app/orvanti.h"
#include "text/units.h"

QFrame* Orvanti::_build_length_frame() {
    return _build_unit_frame(typed_text::LENGTH_TO_M);
}
