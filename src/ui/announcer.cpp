/*
 * Speaks through a zero-sized widget: announce() stores the text and re-shows the widget, and the
 * accessible interface built by the factory reads that text back as its name.
 */
#include "ui/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<const Announcer*>(object())->text();
        return QAccessibleWidget::text(t);
    }
};

}  // namespace

QAccessibleInterface* announcer_accessible(const QString& class_name, QObject* object) {
    // Null lets Qt try the other installed factories.
    if (class_name != QLatin1String("Announcer")) return nullptr;
    return new AnnouncerAccessible(static_cast<Announcer*>(object));
}

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(0, 0);
    // Explicitly hidden, it stays so when the parent is shown, until announce().
    hide();
}

void Announcer::announce(const QString& text) {
    // Stored before show(), so the name is already new when the widget appears.
    text_ = text;
    // Hidden and shown again: the showing is what a screen reader speaks.
    hide();
    show();
}
