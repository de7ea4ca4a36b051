// The length converter panel.
#include "convert/unit_panel.h"
#include "text/units.h"

UnitPanel* UnitPanel::_build_length_frame(QWidget* parent) {
    return _build_unit_frame(typed_text::LENGTH_TO_M, parent);
}
