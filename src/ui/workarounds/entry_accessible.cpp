#include "ui/workarounds/entry_accessible.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QRect>
#include <QString>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QTextLine>
#include <QTextOption>

namespace {

// Qt's own line edit interface is private: this one answers as it does, over public
// API, but where Qt 6.4 is wrong (attribute runs, items at the end of the text,
// character rectangles of a padded or scrolled field). Offsets count UTF-16 units.
class EntryAccessible : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
public:
    explicit EntryAccessible(QLineEdit* entry)
        : QAccessibleWidget(entry, QAccessible::EditableText) {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        QString str;
        if (t == QAccessible::Value) str = entry()->displayText();
        if (str.isEmpty()) str = QAccessibleWidget::text(t);
        if (str.isEmpty() && t == QAccessible::Description) str = entry()->placeholderText();
        return str;
    }

    void setText(QAccessible::Text t, const QString& text) override {
        if (t != QAccessible::Value) {
            QAccessibleWidget::setText(t, text);
            return;
        }
        edit(0, int(entry()->text().size()), text);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        if (entry()->isReadOnly()) state.readOnly = true;
        if (entry()->echoMode() != QLineEdit::Normal) state.passwordEdit = true;
        state.selectableText = true;
        return state;
    }

    // QAccessibleTextInterface

    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index != 0) return;
        *start = entry()->selectionStart();
        *end = *start + entry()->selectionLength();
    }

    int selectionCount() const override { return entry()->hasSelectedText() ? 1 : 0; }

    void addSelection(int start, int end) override { setSelection(0, start, end); }

    void removeSelection(int index) override {
        if (index == 0) entry()->deselect();
    }

    void setSelection(int index, int start, int end) override {
        if (index == 0) entry()->setSelection(start, end - start);
    }

    int cursorPosition() const override { return entry()->cursorPosition(); }

    void setCursorPosition(int position) override { entry()->setCursorPosition(position); }

    QString text(int start, int end) const override {
        if (start > end) return QString();
        return entry()->displayText().mid(start, end - start);
    }

    // -2 is the caret, as in IAccessible2; the base class knows the rest.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const override {
        return QAccessibleTextInterface::textBeforeOffset(at(offset), boundary, start, end);
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                            int* end) const override {
        return QAccessibleTextInterface::textAfterOffset(at(offset), boundary, start, end);
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const override {
        offset = at(offset);
        // At the end of a text that ends a word or a sentence, Qt 6.4 looks for the item's
        // end for ever: that item is empty.
        const QString shown = entry()->displayText();
        if ((offset == -1 || offset == shown.size()) && ends_item(shown, boundary)) {
            *start = *end = int(shown.size());
            return QString();
        }
        return QAccessibleTextInterface::textAtOffset(offset, boundary, start, end);
    }

    int characterCount() const override { return int(entry()->displayText().size()); }

    // Where the character at `offset` is drawn, on the screen. Qt tells only where the
    // caret is; the distance from there is measured on a layout of the same text.
    QRect characterRect(int offset) const override {
        const QString ch = text(offset, offset + 1);
        if (ch.isEmpty()) return QRect();
        QLineEdit* e = entry();
        QTextLayout layout(e->displayText(), e->font());
        QTextOption option = layout.textOption();
        option.setTextDirection(e->layoutDirection());
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        layout.setTextOption(option);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        // The caret stands in the middle of the rectangle Qt gives for it.
        const QRect caret = e->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int caret_x = (caret.left() + caret.right() + 1) / 2;
        const qreal x = caret_x + line.cursorToX(offset) - line.cursorToX(e->cursorPosition());
        const QFontMetrics metrics(e->font());
        QRect r(qRound(x), caret.top(), metrics.horizontalAdvance(ch), metrics.height());
        r.moveTo(e->mapToGlobal(r.topLeft()));
        return r;
    }

    int offsetAtPoint(const QPoint& point) const override {
        return entry()->cursorPositionAt(entry()->mapFromGlobal(point));
    }

    void scrollToSubstring(int start, int end) override {
        entry()->setCursorPosition(end);
        entry()->setCursorPosition(start);
    }

    // A line edit has no text attributes: its whole text is one run. Qt 6.4 answers
    // an empty run at the offset instead, which makes Orca leave out the last character.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return QString();
    }

    // QAccessibleEditableTextInterface: an edit as typing makes it, so that the field's
    // bound text and its length bound see it; -1 as an end is the end of the text.

    void deleteText(int start, int end) override { edit(start, end, QString()); }

    void insertText(int offset, const QString& text) override { edit(offset, offset, text); }

    void replaceText(int start, int end, const QString& text) override { edit(start, end, text); }

private:
    QLineEdit* entry() const { return static_cast<QLineEdit*>(widget()); }

    // Replaces the text from `start` to `end` with `text` through the field's own
    // editing, as a paste over a selection: textEdited() follows and the validator
    // refuses a too-long result whole. A read-only field and offsets outside the
    // text take nothing. The caret ends after the new text, as after typing it;
    // after a refused edit the caret and selection are as they were.
    void edit(int start, int end, const QString& text) {
        QLineEdit* e = entry();
        const QString before = e->text();
        if (end == -1) end = int(before.size());
        if (e->isReadOnly() || start < 0 || start > end || end > before.size()) return;
        if (start == end && text.isEmpty()) return;
        const int cursor = e->cursorPosition();
        const int selection_start = e->selectionStart();
        const int selection_length = e->selectionLength();
        // An insertion selects nothing first, which a screen reader would say.
        if (start == end)
            e->setCursorPosition(start);
        else
            e->setSelection(start, end - start);
        if (text.isEmpty())
            e->del();
        else
            e->insert(text);
        if (e->text() == QString(before).replace(start, end - start, text)) return;
        if (selection_start >= 0)
            e->setSelection(selection_start, selection_length);
        else
            e->setCursorPosition(cursor);
    }

    int at(int offset) const { return offset == -2 ? cursorPosition() : offset; }

    static bool ends_item(const QString& text, QAccessible::TextBoundaryType boundary) {
        if (text.isEmpty()) return false;
        QTextBoundaryFinder::BoundaryType type;
        if (boundary == QAccessible::WordBoundary)
            type = QTextBoundaryFinder::Word;
        else if (boundary == QAccessible::SentenceBoundary)
            type = QTextBoundaryFinder::Sentence;
        else
            return false;
        QTextBoundaryFinder finder(type, text);
        finder.toEnd();
        return (finder.boundaryReasons() &
                (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem)) != 0;
    }
};

}  // namespace

QAccessibleInterface* entry_accessible(const QString& class_name, QObject* object) {
    if (class_name != QLatin1String("QLineEdit")) return nullptr;
    auto* entry = qobject_cast<QLineEdit*>(object);
    // A spin box's own line edit is Qt's business, seen through the spin box.
    if (entry == nullptr || qobject_cast<QAbstractSpinBox*>(entry->parent()) != nullptr)
        return nullptr;
    return new EntryAccessible(entry);
}
