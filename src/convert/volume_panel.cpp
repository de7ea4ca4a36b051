// The volume converter panel.
#include "convert/unit_panel.h"
#include "text/units.h"

UnitPanel* UnitPanel::_build_volume_frame(QWidget* parent) {
    return _build_unit_frame(typed_text::VOLUME_TO_L, parent);
}
