#include "app/application.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>
#include <QWidget>

#include "app/sidebar.h"
#include "app/translations.h"
#include "ui/announcer.h"
#include "ui/app_info.h"
#include "ui/entry_accessible.h"
#include "ui/fonts.h"
#include "ui/list_accessible.h"
#include "ui/style.h"

namespace {

// Qt gives a plain top-level QWidget the role of a client area, which screen
// readers announce as a nameless filler: the window is a window, named by the
// program's name alone, for a screen reader would spell out the brackets of the title.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return QString::fromUtf8(APP_NAME);
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* window_accessible(const QString& class_name, QObject* object) {
    if (class_name != QLatin1String("Orvanti") || !object->isWidgetType()) return nullptr;
    return new WindowAccessible(static_cast<QWidget*>(object));
}

}  // namespace

void install_look() {
    // What assistive tools are told of our own widgets, beyond what Qt tells them.
    static bool factories_installed = false;
    if (!factories_installed) {
        for (QAccessible::InterfaceFactory factory :
             {window_accessible, sidebar_entry_accessible, announcer_accessible, entry_accessible,
              list_accessible})
            QAccessible::installFactory(factory);
        factories_installed = true;
    }
    install_translations();
    install_fonts();
    install_style();
}
