// The accessibility events Qt sends, as a screen reader's bridge gets them: the
// offscreen platform has no bridge and leaves QAccessible inactive, so an update
// handler never hears anything; a bridge of the tests' own, built in, does.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>
#include <vector>

namespace widget_test {

// The interface assistive tools get for `object`; a test fails where there is none.
QAccessibleInterface* accessible(QObject* object);

// One event: its type, the object it is about and what it says (the text
// inserted by a text update, the new value of a value change).
struct AccessibleEvent {
    QAccessible::Event type;
    QObject* object;
    QString text;
};

// Records the events sent while it lives (one at a time).
class AccessibleEvents {
public:
    AccessibleEvents();
    ~AccessibleEvents();
    AccessibleEvents(const AccessibleEvents&) = delete;
    AccessibleEvents& operator=(const AccessibleEvents&) = delete;

    const std::vector<AccessibleEvent>& all() const { return events_; }
    // The events of `type` about `object`, in order.
    std::vector<AccessibleEvent> of(QAccessible::Event type, const QObject* object) const;
    // The types of the events about `object`, in order, among `types`.
    std::vector<QAccessible::Event> order(const QObject* object,
                                          std::initializer_list<QAccessible::Event> types) const;
    void clear() { events_.clear(); }

    void add(const AccessibleEvent& event) { events_.push_back(event); }

private:
    std::vector<AccessibleEvent> events_;
};

}  // namespace widget_test
