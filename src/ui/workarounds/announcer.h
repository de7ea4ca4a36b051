// Makes a screen reader say a text without moving the keyboard focus: a result
// that appears away from the focused control would otherwise go unheard. Qt before
// 6.8 has no announcement for assistive tools, and Orca 43 speaks no name change
// away from the focus: below 6.8 the text is shown anew in a notification, which
// Orca speaks. From Qt 6.8 on, announce() sends QAccessibleAnnouncementEvent.
// The notification can go once the oldest Qt built against is 6.8.
#pragma once

#include <QAccessibleInterface>
#include <QString>
#include <QWidget>

class QLabel;

// What an announcement shows anew: an empty-named notification whose child label
// holds the text.
class AnnouncerNotice : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;
};

// A visible status bar of no size, holding a notice that each announce() shows
// anew. A screen reader speaks a notification when it appears; under a status bar
// it says the text alone, with no role word, and brailles and keeps in its
// history the text of the notice's label (Orca 43 makes both from child labels).
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    void announce(const QString& text);

    // The last text announced, which the notice's label holds.
    QString text() const;

    AnnouncerNotice* notice() const { return notice_; }
    QLabel* label() const { return label_; }

private:
    AnnouncerNotice* notice_;
    QLabel* label_;
};

// The accessible interfaces of an Announcer (a status bar) and of its notice (a
// notification): the factory install_look() installs.
QAccessibleInterface* announcer_accessible(const QString& class_name, QObject* object);
