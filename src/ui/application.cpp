#include "ui/application.h"

#include <QAccessible>

#include "ui/fonts.h"
#include "ui/style.h"
#include "ui/translations.h"
#include "ui/workarounds/announcer.h"
#include "ui/workarounds/entry_accessible.h"
#include "ui/workarounds/list_accessible.h"

void install_look() {
    // What assistive tools are told of the kit's widgets, beyond what Qt tells them.
    static bool factories_installed = false;
    if (!factories_installed) {
        for (QAccessible::InterfaceFactory factory :
             {announcer_accessible, entry_accessible, list_accessible})
            QAccessible::installFactory(factory);
        factories_installed = true;
    }
    install_translations();
    install_fonts();
    install_style();
}
