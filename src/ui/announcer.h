// Makes a screen reader say a text without moving the keyboard focus: a result
// that appears away from the focused control would otherwise go unheard.
#pragma once

#include <QAccessibleInterface>
#include <QString>
#include <QWidget>

// An empty, invisible widget that assistive tools see as a notification: each
// announce() shows it anew under the text as its name, and screen readers speak
// a notification when it appears.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    void announce(const QString& text);

    // The last text announced, which assistive tools read as the name.
    const QString& text() const { return text_; }

private:
    QString text_;
};

// The accessible interface of an Announcer, a notification named by its text:
// the factory install_look() installs.
QAccessibleInterface* announcer_accessible(const QString& class_name, QObject* object);
