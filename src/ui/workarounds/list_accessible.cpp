#include "ui/workarounds/list_accessible.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QEvent>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <utility>

namespace {

// What is said of the list's current item: its accessible text where it has one
// (an item whose screen text lacks its accents), else the text shown.
QString heard_item(const QComboBox* list) {
    const QString heard = list->currentData(Qt::AccessibleTextRole).toString();
    return heard.isEmpty() ? list->currentText() : heard;
}

// Qt's own combo box interface is private: this one answers as it does for a list that
// only picks, over public API, but for the name and the text.
class ListAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ListAccessible(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The items, as the popup's view shows them (its interface names this list its parent).
    int childCount() const override { return 1; }

    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == list()->view() ? 0 : -1;
    }

    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return heard_item(list());
        QString str = QAccessibleWidget::text(t);
        if (str.isEmpty() && t == QAccessible::Name) str = heard_item(list());
        return str;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = list()->view()->isVisible();
        state.collapsed = !state.expanded;
        return state;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action != showMenuAction() && action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (list()->view()->isVisible())
            list()->hidePopup();
        else
            list()->showPopup();
    }

    // QAccessibleTextInterface: the current item, read-only, read whole.

    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}

    QString text(int start, int end) const override {
        if (start > end) return QString();
        return heard_item(list()).mid(start, end - start);
    }

    int characterCount() const override { return int(heard_item(list()).size()); }

    // A character is a character; any longer piece is the whole item.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const override {
        if (boundary == QAccessible::CharBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, boundary, start, end);
        *start = 0;
        *end = characterCount();
        return heard_item(list());
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const override {
        if (boundary == QAccessible::CharBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, boundary, start, end);
        *start = *end = 0;
        return QString();
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                            int* end) const override {
        if (boundary == QAccessible::CharBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, boundary, start, end);
        *start = *end = characterCount();
        return QString();
    }

    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}

    // One run without attributes (an empty run would make Orca drop the last character).
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return QString();
    }

private:
    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }
};

// Watches the events that change a closed list by hand: its key presses and wheel
// turns, which QComboBox handles at once.
class ChangeWatch : public QObject {
public:
    ChangeWatch(QComboBox* list, std::function<void(const QString&)> say)
        : QObject(list), list_(list), say_(std::move(say)), shown_(heard_item(list)) {
        list->installEventFilter(this);
        connect(list, &QComboBox::currentIndexChanged, this, &ChangeWatch::changed);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if ((event->type() == QEvent::KeyPress || event->type() == QEvent::Wheel) &&
            !list_->view()->isVisible()) {
            by_hand_ = true;
            // Until the event is handled: a change after it is not the user's.
            QMetaObject::invokeMethod(
                this, [this] { by_hand_ = false; }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void changed() {
        const QString before = std::exchange(shown_, heard_item(list_));
        if (!by_hand_ || !list_->hasFocus()) return;
        // Braille and the text Orca holds follow the new item; Orca says neither.
        QAccessibleTextUpdateEvent update(list_, 0, before, shown_);
        QAccessible::updateAccessibility(&update);
        say_(shown_);
    }

    QComboBox* list_;
    std::function<void(const QString&)> say_;
    QString shown_;
    bool by_hand_ = false;
};

}  // namespace

QAccessibleInterface* list_accessible(const QString& class_name, QObject* object) {
    if (class_name != QLatin1String("QComboBox")) return nullptr;
    auto* list = qobject_cast<QComboBox*>(object);
    // An editable list has a line edit inside: Qt's own interface knows it.
    if (list == nullptr || list->isEditable()) return nullptr;
    return new ListAccessible(list);
}

void say_list_changes(QComboBox* list, std::function<void(const QString&)> say) {
    new ChangeWatch(list, std::move(say));
}
