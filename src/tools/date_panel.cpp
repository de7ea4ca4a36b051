/*
 * Lets the user type two dates and get the signed number of days between them. The constructor
 * stacks two captioned entries, a button and a result label, and ties the entries and the label to
 * the panel's bound texts. A click reads both dates from those texts, stores the outcome in the
 * result text and then announces it, so nothing is computed while typing.
 */
#include "tools/date_panel.h"

#include <QBoxLayout>
#include <QDate>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "text/date_text.h"
#include "text/spoken_text.h"
#include "ui/entry_bounds.h"
#include "ui/fields.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/style.h"
#include "ui/value_label.h"

namespace {

QLabel* add_caption(QWidget* panel, QBoxLayout* column, const QString& text) {
    QLabel* caption = make_caption(panel, text);
    column->addWidget(caption);
    column->addSpacing(4);
    return caption;
}

QLineEdit* add_date_entry(QWidget* panel, QBoxLayout* column, BoundText& text,
                          const QString& name) {
    QLineEdit* entry =
        make_entry_field(panel, "date_entry", name, main_font(12), text, DATE_MAX_LENGTH);
    column->addWidget(entry);
    column->addSpacing(10);
    return entry;
}

}  // namespace

// With a parent, Qt deletes the panel along with it; with null, the caller owns it.
DatePanel* DatePanel::_build_date_frame(QWidget* parent) {
    return new DatePanel(parent);
}

DatePanel::DatePanel(QWidget* parent) : Panel(parent) {
    auto* column = tight_layout<QVBoxLayout>(this);

    // Read once for both entries, so that they agree even across midnight.
    const QString today = typed_text::date_to_text(QDate::currentDate());
    date_start.set(today);
    date_end.set(today);

    add_caption(this, column, QStringLiteral("Date de depart (jj/mm/aaaa) :"));
    start_entry = add_date_entry(this, column, date_start, QStringLiteral("Date de départ"));
    add_caption(this, column, QStringLiteral("Date de fin (jj/mm/aaaa) :"));
    end_entry = add_date_entry(this, column, date_end, QStringLiteral("Date de fin"));

    compute_button = new QPushButton(QStringLiteral("Calculer la difference"), this);
    compute_button->setObjectName(QStringLiteral("date_button"));
    // The face lacks its accent, so assistive tools get the accented wording separately.
    compute_button->setAccessibleName(QStringLiteral("Calculer la différence"));
    set_action_face(compute_button);
    compute_button->setFont(main_font(11, true));
    connect(compute_button, &QPushButton::clicked, this, &DatePanel::compute_date_diff);
    // Adds to the 10 left below the last entry, so 14 separate it from the button.
    column->addSpacing(4);
    column->addWidget(compute_button);
    column->addSpacing(10);

    result_label = make_result_label(this, "date_result", main_font(13, true), date_result,
                                     typed_text::spoken_date_difference);
    // The error is the longest result: where a font leaves it too little room at the
    // window's minimum width, it takes a second line rather than being cut.
    result_label->setWordWrap(true);
    column->addWidget(result_label);
    // Takes the spare height, keeping the controls together at the top.
    column->addStretch(1);
}

void DatePanel::compute_date_diff() {
    // The count is signed, so the start must stay the first argument.
    date_result.set(typed_text::date_difference_text(date_start.get(), date_end.get()));
    // Read only after the result is set: earlier, the name would still hold the previous result's
    // words.
    emit announce(result_label->accessibleName());
}
