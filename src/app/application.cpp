#include "app/application.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>
#include <QWidget>

#include "ui/fonts.h"
#include "ui/style.h"
#include "app/translations.h"

namespace {

// Qt gives a plain top-level QWidget the role of a client area, which screen
// readers announce as a nameless filler: the window is a window, named by its title.
QAccessibleInterface* window_accessible(const QString& class_name, QObject* object) {
    if (class_name != QLatin1String("Orvanti") || !object->isWidgetType()) return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

}  // namespace

void install_look() {
    static bool factory_installed = false;
    if (!factory_installed) {
        QAccessible::installFactory(window_accessible);
        factory_installed = true;
    }
    install_translations();
    install_fonts();
    install_style();
}
