#include "ui/bound_text.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolTip>
#include <QValidator>
#include <algorithm>

#include "ui/entry_bounds.h"

namespace {

// The beep and the tip under a field that refused an edit, after the edit has
// ended: one for one refused edit, however often Qt asks the validator about it.
class RefusalNotice : public QObject {
public:
    // `allowed` is read when the notice shows: the bound may have grown since.
    RefusalNotice(QValidator* guard, QLineEdit* field, const int& allowed)
        : QObject(guard), field_(field), allowed_(allowed) {}

    void post() {
        if (pending_) return;
        pending_ = true;
        QMetaObject::invokeMethod(this, &RefusalNotice::show, Qt::QueuedConnection);
    }

private:
    void show() {
        pending_ = false;
        QApplication::beep();
        QToolTip::showText(field_->mapToGlobal(QPoint(0, field_->height())),
                           QStringLiteral("Trop long : %1 caractères au plus").arg(allowed_),
                           field_, {}, 3000);
    }

    QLineEdit* field_;
    const int& allowed_;
    bool pending_ = false;
};

// Keeps a field's text within its bound, whatever brings the text in: typing,
// Ctrl+V, the context menu, a middle-button paste, a drop or an input method all
// end in QLineEdit's one check of the edited text, this validator, which undoes
// an edit it refuses. The field's maximum length, one past the bound, has
// QLineEdit take no more of a paste than makes the text one too long: so a
// refused megabyte is never copied into the field, laid out or undone character
// by character. The program's own longer texts are taken whole (show), and then
// edits may keep that length but not exceed it.
class LengthGuard : public QValidator {
public:
    LengthGuard(QLineEdit* field, int bound)
        : QValidator(field),
          field_(field),
          bound_(bound),
          allowed_(static_cast<int>(std::max<qsizetype>(bound, field->text().size()))),
          last_(field->text()) {
        field->setMaxLength(allowed_ + 1);
        field->setValidator(this);
        connect(field, &QLineEdit::textEdited, this, &LengthGuard::count_edit);
        connect(field, &QLineEdit::textChanged, this,
                [this](const QString& text) { last_ = text; });
    }

    State validate(QString& input, int& /*cursor*/) const override {
        if (input.size() <= allowed_) return Acceptable;
        notice_->post();  // validate() is const in QValidator: the notice keeps its own state
        return Invalid;
    }

    // Shows `text`, set by the program, whole.
    void show(const QString& text) {
        const int allowed = static_cast<int>(std::max<qsizetype>(bound_, text.size()));
        if (allowed > allowed_) set_allowed(allowed);
        field_->setText(text);
        if (allowed < allowed_) set_allowed(allowed);
        edited_ = 0;  // setText has cleared the undo history
    }

private:
    void set_allowed(int allowed) {
        allowed_ = allowed;
        field_->setMaxLength(allowed + 1);
    }

    // Characters inserted and removed by the edit that made `text` of last_.
    void count_edit(const QString& text) {
        const qsizetype shorter = std::min(last_.size(), text.size());
        qsizetype head = 0;
        while (head < shorter && last_[head] == text[head]) ++head;
        qsizetype tail = 0;
        while (tail < shorter - head &&
               last_[last_.size() - 1 - tail] == text[text.size() - 1 - tail])
            ++tail;
        edited_ += (last_.size() - head - tail) + (text.size() - head - tail);
        if (edited_ > UNDO_HISTORY_CHARACTERS && !drop_pending_) {
            drop_pending_ = true;
            // After the edit has ended: the field is still inside it now.
            QTimer::singleShot(0, this, &LengthGuard::drop_history);
        }
    }

    void drop_history() {
        drop_pending_ = false;
        edited_ = 0;
        const int cursor = field_->cursorPosition();
        field_->setText(field_->text());  // the same text: only the history goes
        field_->setCursorPosition(cursor);
    }

    QLineEdit* field_;
    int bound_;
    int allowed_;
    QString last_;
    qsizetype edited_ = 0;
    bool drop_pending_ = false;
    RefusalNotice* notice_ = new RefusalNotice(this, field_, allowed_);  // after the two it reads
};

}  // namespace

BoundText::BoundText(QString initial, QObject* parent)
    : QObject(parent), value_(std::move(initial)) {}

void BoundText::set(const QString& text) {
    if (text == value_) return;
    value_ = text;
    emit changed(value_);
}

void BoundText::bind(QLineEdit* field, int max_length) {
    auto* guard = new LengthGuard(field, max_length);
    guard->show(value_);
    connect(this, &BoundText::changed, field, [field, guard](const QString& text) {
        // Leaves the cursor alone when the field already shows the text (it is the one typing).
        if (field->text() != text) guard->show(text);
    });
    connect(field, &QLineEdit::textEdited, this, &BoundText::set);
}

void BoundText::bind(QComboBox* list) {
    list->setCurrentText(value_);
    connect(this, &BoundText::changed, list, [list](const QString& text) {
        if (list->currentText() != text) list->setCurrentText(text);
    });
    connect(list, &QComboBox::currentTextChanged, this, &BoundText::set);
}

void BoundText::bind(QLabel* label) {
    label->setText(value_);
    connect(this, &BoundText::changed, label, &QLabel::setText);
}
