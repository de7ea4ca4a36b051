/*
 * Draws and drives the sidebar's entries, and describes them to assistive tools. The pointer, the
 * button group and rest() change an entry's hover flag or checked state; look() derives the look
 * from the two, and show_look() turns it into palette colours that paintEvent() reads back. A
 * click, an arrow key or an accessible press all go through click(), so each ends in chosen().
 */
#include "app/sidebar.h"

#include <qdrawutil.h>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QColor>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "ui/palette.h"
#include "ui/style.h"

SidebarEntry::SidebarEntry(PanelKey key, const QString& label, const QString& spoken,
                           QWidget* parent)
    : HoverButton(label, parent), key_(key) {
    setAccessibleName(spoken);
    setCheckable(true);
    show_look();
    // Checked or unchecked by the group as another entry is checked.
    connect(this, &QAbstractButton::toggled, this, &SidebarEntry::show_look);
    // From clicked, not toggled: checking an entry from code changes its look without emitting
    // chosen(), while clicking the current entry emits it again.
    connect(this, &QAbstractButton::clicked, this, [this] { emit chosen(key_); });
}

SidebarEntry::Look SidebarEntry::look() const {
    return isChecked() ? Look::current : hovered_ ? Look::hover : Look::rest;
}

// On a checked entry the colours stay, but clearing the flag makes it rest rather than light up
// once another is checked.
void SidebarEntry::rest() {
    if (!hovered_) return;
    hovered_ = false;
    show_look();
}

void SidebarEntry::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool down = key == Qt::Key_Down || key == Qt::Key_Right;
    QButtonGroup* entries = group();
    if (entries == nullptr || (!down && key != Qt::Key_Up && key != Qt::Key_Left))
        return HoverButton::keyPressEvent(event);
    // Qt's own arrows stop at the ends and choose only from the checked entry: ours
    // go round, from any entry.
    const int count = static_cast<int>(entries->buttons().size());
    // Ids must run from 0 to count - 1 without gaps, or button() returns null. Adding count - 1
    // steps back without going negative: of nine entries, Up from 0 gives 8 % 9 = 8, and Down from
    // 8 gives 9 % 9 = 0.
    QAbstractButton* next = entries->button((entries->id(this) + (down ? 1 : count - 1)) % count);
    next->setFocus(Qt::TabFocusReason);
    next->click();
}

void SidebarEntry::focusInEvent(QFocusEvent* event) {
    // The base handler comes first, as it is what changes the group's focus policies; the loop
    // then copies this entry's policy to all.
    HoverButton::focusInEvent(event);
    // Qt leaves a Tab stop on the focused button of an exclusive group alone, as for
    // radio buttons; every entry stays one, as the other controls of the window.
    if (group() != nullptr)
        for (QAbstractButton* entry : group()->buttons()) entry->setFocusPolicy(focusPolicy());
}

// The flag is kept even while checked, so an entry unchecked under the pointer takes the hover
// look through toggled.
void SidebarEntry::pointer_over(bool over) {
    if (over == hovered_) return;
    hovered_ = over;
    if (!isChecked()) show_look();
}

QSize SidebarEntry::sizeHint() const {
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(text()) + 2 * (MARGIN_X + BORDER + PAD_X),
            metrics.height() + 2 * (MARGIN_Y + BORDER + PAD_Y)};
}

void SidebarEntry::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect box = rect().adjusted(MARGIN_X, MARGIN_Y, -MARGIN_X, -MARGIN_Y);
    const bool pressed = isDown();
    const QColor face = pressed ? QColor(BTN_HOVER) : palette().button().color();
    painter.fillRect(box, face);
    // Flat at rest and under the pointer: the border is the face.
    if (pressed || isChecked())
        qDrawShadePanel(&painter, box, palette(), /*sunken=*/pressed, BORDER);
    painter.setPen(pressed ? QColor(FG) : palette().buttonText().color());
    const int inset = BORDER + PAD_X;
    painter.drawText(box.adjusted(inset, BORDER + PAD_Y, -inset, -(BORDER + PAD_Y)),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // Two pixels in, clear of the 1 px border.
        focus.rect = box.adjusted(2, 2, -2, -2);
        focus.backgroundColor = face;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

// Both roles are set each time, because set_colours() drops those given before.
void SidebarEntry::show_look() {
    const Look now = look();
    const bool current = now == Look::current;
    set_colours(this, {{QPalette::Button, current              ? ACCENT
                                          : now == Look::hover ? BTN_HOVER
                                                               : BG_SIDEBAR},
                       {QPalette::ButtonText, current ? WHITE : FG}});
}

namespace {

class SidebarEntryAccessible : public QAccessibleWidget {
public:
    explicit SidebarEntryAccessible(SidebarEntry* entry)
        : QAccessibleWidget(entry, QAccessible::RadioButton) {
        addControllingSignal(QStringLiteral("clicked(bool)"));
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = entry()->is_current();
        return state;
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == pressAction())
            entry()->click();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    SidebarEntry* entry() const { return static_cast<SidebarEntry*>(widget()); }
};

}  // namespace

// Null for another class lets Qt try its other factories; the name test is what makes the cast
// valid.
QAccessibleInterface* sidebar_entry_accessible(const QString& class_name, QObject* object) {
    if (class_name != QLatin1String("SidebarEntry")) return nullptr;
    return new SidebarEntryAccessible(static_cast<SidebarEntry*>(object));
}
