/*
 * Builds captions, entry fields and result labels, and delays the work a font change causes in a
 * hidden widget. A hold is both a child and an event filter of its widget: it swallows font
 * changes until the widget's show event or release_held_fonts() ends it, then sends one change and
 * runs the queued measurements. There is no table of holds; hold_of() finds one among the widget's
 * children.
 */
#include "ui/fields.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <utility>
#include <vector>

#include "ui/bound_text.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/style.h"
#include "ui/value_label.h"
#include "ui/workarounds/entry_focus.h"

namespace {

class FontHeldUntilShown : public QObject {
public:
    explicit FontHeldUntilShown(QWidget* widget) : QObject(widget), widget_(widget) {}

    bool released() const { return released_; }

    void then(std::function<void()> measure) { measures_.push_back(std::move(measure)); }

    void release() {
        if (released_) return;
        // Set before the event and the callbacks, so that a measurement calling
        // when_font_released() runs at once instead of joining a list already emptied.
        released_ = true;
        // The filter must go first, or it would swallow the very event sent next.
        widget_->removeEventFilter(this);
        QEvent change(QEvent::FontChange);
        QCoreApplication::sendEvent(widget_, &change);
        for (const std::function<void()>& measure : std::exchange(measures_, {})) measure();
        // Deferred, since the call may come from this object's own eventFilter(); until then it
        // stays a child, so hold_of() has to skip released holds.
        deleteLater();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FontChange) return true;
        if (event->type() == QEvent::Show) release();
        return false;
    }

private:
    QWidget* widget_;
    bool released_ = false;
    std::vector<std::function<void()>> measures_;
};

FontHeldUntilShown* hold_of(const QWidget* widget) {
    for (QObject* child : widget->children())
        if (auto* hold = dynamic_cast<FontHeldUntilShown*>(child); hold && !hold->released())
            return hold;
    return nullptr;
}

}  // namespace

void hold_font_until_shown(QWidget* widget) {
    if (widget->isVisible()) return;
    widget->installEventFilter(new FontHeldUntilShown(widget));
}

void release_held_fonts(QWidget* root) {
    // The search is recursive and finds the holds themselves, root's own included, as each is a
    // child of its widget.
    for (QObject* object : root->findChildren<QObject*>())
        if (auto* hold = dynamic_cast<FontHeldUntilShown*>(object)) hold->release();
}

bool font_held(const QWidget* widget) {
    return hold_of(widget) != nullptr;
}

void when_font_released(QWidget* widget, std::function<void()> measure) {
    if (FontHeldUntilShown* hold = hold_of(widget))
        hold->then(std::move(measure));
    else
        measure();
}

QLabel* make_caption(QWidget* parent, const QString& text) {
    auto* caption = new QLabel(text, parent);
    caption->setFont(main_font(11));
    return caption;
}

QLineEdit* make_entry_field(QWidget* parent, const char* object_name, const QString& name,
                            const QFont& font, BoundText& text, int max_length) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(object_name));
    field->setAccessibleName(name);
    hold_font_until_shown(field);
    field->setFont(font);
    text.bind(field, max_length);
    select_after_focus(field);
    return field;
}

QLabel* make_result_label(QWidget* parent, const char* object_name, const QFont& font,
                          BoundText& text, QString (*spoken)(QStringView)) {
    auto* result = new QLabel(parent);
    result->setObjectName(QLatin1String(object_name));
    set_text_colour(result, RESULT_FG);
    result->setAccessibleDescription(QStringLiteral("Résultat"));
    result->setFont(font);
    result->setTextFormat(Qt::PlainText);
    text.bind(result);
    // Binding emits no changed(), so the first spoken name is set here; later ones come from the
    // connection.
    result->setAccessibleName(spoken(text.get()));
    QObject::connect(&text, &BoundText::changed, result, [result, spoken](const QString& now) {
        result->setAccessibleName(spoken(now));
    });
    make_value_selectable(result, text);
    return result;
}
