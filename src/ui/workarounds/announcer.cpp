#include "ui/workarounds/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

QAccessibleInterface* announcer_accessible(const QString& class_name, QObject* object) {
    if (class_name == QLatin1String("Announcer"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StatusBar);
    // Named by nothing: its label is what is said.
    if (class_name == QLatin1String("AnnouncerNotice"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

Announcer::Announcer(QWidget* parent)
    : QWidget(parent), notice_(new AnnouncerNotice(this)), label_(new QLabel(notice_)) {
    setObjectName(QStringLiteral("announcer"));
    notice_->setObjectName(QStringLiteral("announcer_notice"));
    label_->setObjectName(QStringLiteral("announcer_text"));
    label_->setTextFormat(Qt::PlainText);
    for (QWidget* part : {static_cast<QWidget*>(this), static_cast<QWidget*>(notice_),
                          static_cast<QWidget*>(label_)}) {
        part->setFocusPolicy(Qt::NoFocus);
        part->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Visible, but of no size: nothing shows on screen.
        part->setFixedSize(0, 0);
    }
    // The status bar shows with the window; the notice waits for the first text.
    notice_->hide();
}

QString Announcer::text() const {
    return label_->text();
}

void Announcer::announce(const QString& text) {
    label_->setText(text);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(this, text);
    QAccessible::updateAccessibility(&event);
#else
    // Hidden and shown again: the showing is what a screen reader speaks.
    notice_->hide();
    notice_->show();
#endif
}
