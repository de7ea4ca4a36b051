// The grid both kinds of converter panel are laid out on.
#pragma once

#include <QString>
#include <span>

#include "text/units.h"

class BoundText;
class Panel;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The texts one converter panel is bound to.
struct ConverterTexts {
    BoundText& amount;
    BoundText& from;
    BoundText& to;
    BoundText& result;
};

// The parts of one converter form, for the caller to wire up and add to.
struct ConverterForm {
    QGridLayout* grid = nullptr;  // three columns; rows 0 to 4 are taken, the rows after 5 stretch
    QLineEdit* amount = nullptr;
    QComboBox* from = nullptr;
    QComboBox* to = nullptr;
    QPushButton* convert = nullptr;  // "Convertir", for the caller's command
    QLabel* result = nullptr;
};

// Fills `panel` with the converter grid, rows 0 to 4: the amount entry after
// `amount_label` (named `amount_name` for assistive tools), the "De :" and
// "Vers :" lists over the names of `units`, `list_chars` characters wide, the
// "Convertir" button and the result line. A list changed by hand while closed has
// the panel announce its new item.
ConverterForm build_converter_form(Panel* panel, const QString& amount_label,
                                   const QString& amount_name, const ConverterTexts& texts,
                                   std::span<const typed_text::UnitFactor> units, int list_chars);

// Puts `widget` in `grid` with `above` and `below` pixels of free space in its cell;
// `align` 0 stretches it across its cells.
void place_in_cell(QGridLayout* grid, QWidget* widget, int row, int col, int colspan, int above,
                   int below, Qt::Alignment align);
