#include "ui/workarounds/entry_focus.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QObject>

namespace {

class SelectAfterFocus : public QObject {
public:
    explicit SelectAfterFocus(QLineEdit* field) : QObject(field), field_(field) {
        field->installEventFilter(this);
    }

    // Qt tells of the focus once the focus-in event is handled: the field handles it
    // as a focus without a reason to select, and selects on the next turn of the loop,
    // before a screen reader, told of the focus, asks what is selected.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::FocusIn) return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason &&
            reason != Qt::ShortcutFocusReason)
            return false;
        // The cases where QLineEdit does not select all.
        if (field_->hasSelectedText() || !field_->inputMask().isEmpty()) return false;
        QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(field_, &plain);
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (field_->hasFocus() && !field_->hasSelectedText()) field_->selectAll();
            },
            Qt::QueuedConnection);
        return true;
    }

private:
    QLineEdit* field_;
};

}  // namespace

void select_after_focus(QLineEdit* field) {
    new SelectAfterFocus(field);
}
