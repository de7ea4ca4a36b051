// A static accessible-bridge plugin: Qt loads it on the first accessibility event,
// and hands it every event from then on, active or not.
#define QT_STATICPLUGIN

#include "ui/accessible_events.h"

#include <gtest/gtest.h>
#include <QAccessibleBridge>
#include <QtPlugin>
#include <algorithm>

namespace widget_test {
namespace {

// Null while no recorder lives. The constructor and destructor of AccessibleEvents set and clear
// it without looking at its old value, so two recorders must not overlap: the second would take
// the events, and the end of either would stop the recording.
AccessibleEvents* listening = nullptr;

class TestBridge : public QAccessibleBridge {
public:
    void setRootObject(QAccessibleInterface*) override {}

    void notifyAccessibilityUpdate(QAccessibleEvent* event) override {
        // The bridge outlives each recorder, so an event sent between two of them is dropped here.
        if (listening == nullptr) return;
        QString text;
        // The type decides which cast is valid. Other types leave the text empty, as does a text
        // update that inserts nothing.
        if (event->type() == QAccessible::TextUpdated)
            text = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
        else if (event->type() == QAccessible::ValueChanged)
            text = static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
        listening->add({event->type(), event->object(), text});
    }
};

}  // namespace

AccessibleEvents::AccessibleEvents() {
    listening = this;
}

AccessibleEvents::~AccessibleEvents() {
    listening = nullptr;
}

std::vector<AccessibleEvent> AccessibleEvents::of(QAccessible::Event type,
                                                  const QObject* object) const {
    std::vector<AccessibleEvent> found;
    for (const AccessibleEvent& event : events_)
        if (event.type == type && event.object == object) found.push_back(event);
    return found;
}

// The result follows the order of sending, not that of `types`, and keeps repeats: focus, value,
// focus filtered by focus alone gives focus twice.
std::vector<QAccessible::Event> AccessibleEvents::order(
    const QObject* object, std::initializer_list<QAccessible::Event> types) const {
    std::vector<QAccessible::Event> found;
    for (const AccessibleEvent& event : events_)
        if (event.object == object &&
            std::find(types.begin(), types.end(), event.type) != types.end())
            found.push_back(event.type);
    return found;
}

// The failed expectation does not stop the test and null is still returned, so a caller checks it
// before use.
QAccessibleInterface* accessible(QObject* object) {
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(found, nullptr);
    return found;
}

}  // namespace widget_test

class TestBridgePlugin : public QAccessibleBridgePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QAccessibleBridgeFactoryInterface_iid FILE "accessible_events.json")

public:
    // One for the whole run, which Qt never deletes: kept here, it is no leak.
    QAccessibleBridge* create(const QString&) override {
        static auto* const bridge = new widget_test::TestBridge;
        return bridge;
    }
};

// Registers the plugin during static initialisation, before main() builds the application.
Q_IMPORT_PLUGIN(TestBridgePlugin)

#include "accessible_events.moc"
