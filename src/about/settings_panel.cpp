// The about panel, behind the "Parametres" entry (still empty).
#include <QFrame>

#include "app/orvanti.h"

QFrame* Orvanti::_build_settings_frame() {
    return _make_panel();
}
