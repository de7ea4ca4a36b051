#include "convert/converter_form.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <tuple>

#include "text/spoken_text.h"
#include "ui/bound_text.h"
#include "ui/entry_bounds.h"
#include "ui/fields.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/panel.h"
#include "ui/style.h"
#include "ui/workarounds/list_accessible.h"

namespace {

// Width of `chars` digits "0" in the widget's font, plus what the style adds around
// the text (frame, and the arrow of a list).
int width_for_chars(QWidget* widget, QStyle::ContentsType type, const QStyleOption& option,
                    int chars) {
    // Measured with the font the widget has at the time of the call, so a font set later would not
    // change the width. With a "0" 8 pixels wide, 10 characters ask for 80 pixels before the style
    // adds its share.
    const QFontMetrics metrics = widget->fontMetrics();
    const QSize text(metrics.horizontalAdvance(QLatin1Char('0')) * chars, metrics.height());
    return widget->style()->sizeFromContents(type, &option, text, widget).width();
}

QLabel* row_label(QWidget* panel, const QString& text) {
    auto* label = new QLabel(text, panel);
    label->setObjectName(QStringLiteral("convert_label"));
    label->setFont(main_font(11));
    return label;
}

QComboBox* unit_list(Panel* panel, const QString& name, BoundText& text,
                     std::span<const typed_text::UnitFactor> units, int chars) {
    auto* list = new QComboBox(panel);  // not editable: picking only
    list->setAccessibleName(name);
    for (const typed_text::UnitFactor& unit : units) {
        const QString item = QString::fromLatin1(unit.name);
        list->addItem(item);
        // What assistive tools say of the item, on the closed list and the open one.
        const QString heard = typed_text::spoken_unit(item);
        if (heard != item) list->setItemData(list->count() - 1, heard, Qt::AccessibleTextRole);
    }
    QStyleOptionComboBox option;
    option.initFrom(list);
    list->setFixedWidth(width_for_chars(list, QStyle::CT_ComboBox, option, chars));
    text.bind(list);  // after filling: filling picks the first item
    say_list_changes(list, [panel](const QString& item) { emit panel->announce(item); });
    return list;
}

}  // namespace

void place_in_cell(QGridLayout* grid, QWidget* widget, int row, int col, int colspan, int above,
                   int below, Qt::Alignment align) {
    // The grid has no spacing or margins of its own, so each widget gets a small layout whose
    // margins hold its space. That lets rows differ, as the button does with 4 above and 8 below.
    auto* cell = new QVBoxLayout;
    cell->setContentsMargins(0, above, 0, below);
    cell->setSpacing(0);
    cell->addWidget(widget, 0, align);
    grid->addLayout(cell, row, col, 1, colspan);
}

ConverterForm build_converter_form(Panel* panel, const QString& amount_label,
                                   const QString& amount_name, const ConverterTexts& texts,
                                   std::span<const typed_text::UnitFactor> units, int list_chars) {
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);  // each cell brings its own space above and below
    for (int col = 0; col < 3; ++col) grid->setColumnStretch(col, 1);

    QLabel* label = row_label(panel, amount_label);
    QLineEdit* amount = make_entry_field(panel, "convert_amount", amount_name, main_font(11),
                                         texts.amount, AMOUNT_MAX_LENGTH);
    // Measured once the field has its font: the panel is hidden until shown.
    when_font_released(amount, [amount] {
        QStyleOptionFrame frame;
        frame.initFrom(amount);
        amount->setMinimumWidth(width_for_chars(amount, QStyle::CT_LineEdit, frame, 15));
    });
    label->setBuddy(amount);
    place_in_cell(grid, label, 0, 0, 1, 8, 8, Qt::AlignLeft);
    place_in_cell(grid, amount, 0, 1, 2, 8, 8, {});

    QComboBox* from = nullptr;
    QComboBox* to = nullptr;
    const std::tuple<const char*, BoundText*, QComboBox**> lists[] = {{"De", &texts.from, &from},
                                                                      {"Vers", &texts.to, &to}};
    int row = 1;
    for (const auto& [name, text, made] : lists) {
        const QString title = QString::fromLatin1(name);
        label = row_label(panel, title + QStringLiteral(" :"));
        QComboBox* list = unit_list(panel, title, *text, units, list_chars);
        *made = list;
        label->setBuddy(list);
        place_in_cell(grid, label, row, 0, 1, 8, 8, Qt::AlignLeft);
        place_in_cell(grid, list, row, 1, 1, 8, 8, Qt::AlignLeft);
        ++row;
    }

    auto* button = new QPushButton(QStringLiteral("Convertir"), panel);
    button->setObjectName(QStringLiteral("convert_button"));
    set_action_face(button);
    button->setFont(main_font(11, true));
    place_in_cell(grid, button, 3, 0, 3, 4, 8, {});

    // A clipped result can still be copied.
    QLabel* result = make_result_label(panel, "convert_result", main_font(14, true), texts.result,
                                       typed_text::spoken_conversion);
    result->setAlignment(Qt::AlignCenter);
    // A result of hundreds of digits wraps at its blanks and is clipped beyond,
    // rather than widening the window past the screen.
    result->setWordWrap(true);
    result->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    place_in_cell(grid, result, 4, 0, 3, 8, 8, {});

    grid->setRowStretch(6, 1);  // the rows keep their height at the top
    return {grid, amount, from, to, button, result};
}
