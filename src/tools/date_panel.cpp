// The date difference panel: the signed number of days between two typed dates.
#include <QBoxLayout>
#include <QDate>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/entry_bounds.h"
#include "app/fonts.h"
#include "app/orvanti.h"
#include "app/palette.h"
#include "app/style.h"
#include "app/value_label.h"
#include "text/date_text.h"

namespace {

QLabel* add_caption(QWidget* panel, QBoxLayout* column, const QString& text) {
    auto* caption = new QLabel(text, panel);
    caption->setFont(main_font(11));
    column->addWidget(caption);
    column->addSpacing(4);
    return caption;
}

QLineEdit* add_date_entry(QWidget* panel, QBoxLayout* column, BoundText& text,
                          const QString& name) {
    auto* entry = new QLineEdit(panel);
    entry->setObjectName(QStringLiteral("date_entry"));
    entry->setAccessibleName(name);
    entry->setFont(main_font(12));
    text.bind(entry, DATE_MAX_LENGTH);
    column->addWidget(entry);
    column->addSpacing(10);
    return entry;
}

}  // namespace

QFrame* Orvanti::_build_date_frame() {
    QFrame* panel = _make_panel();
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // Read once for both entries, so that they agree even across midnight.
    const QString today = typed_text::date_to_text(QDate::currentDate());
    date_start.set(today);
    date_end.set(today);

    add_caption(panel, column, QStringLiteral("Date de depart (jj/mm/aaaa) :"));
    add_date_entry(panel, column, date_start, QStringLiteral("Date de depart"));
    add_caption(panel, column, QStringLiteral("Date de fin (jj/mm/aaaa) :"));
    add_date_entry(panel, column, date_end, QStringLiteral("Date de fin"));

    auto* button = new QPushButton(QStringLiteral("Calculer la difference"), panel);
    button->setObjectName(QStringLiteral("date_button"));
    set_action_face(button);
    button->setFont(main_font(11, true));
    connect(button, &QPushButton::clicked, this, &Orvanti::compute_date_diff);
    column->addSpacing(4);
    column->addWidget(button);
    column->addSpacing(10);

    auto* result = new QLabel(panel);
    result->setObjectName(QStringLiteral("date_result"));
    set_text_colour(result, RESULT_FG);
    result->setAccessibleDescription(QStringLiteral("Resultat"));
    result->setFont(main_font(13, true));
    result->setTextFormat(Qt::PlainText);
    date_result.bind(result);
    make_value_selectable(result, date_result);
    column->addWidget(result);
    column->addStretch(1);
    return panel;
}

void Orvanti::compute_date_diff() {
    date_result.set(typed_text::date_difference_text(date_start.get(), date_end.get()));
}
