/*
 * Runs one converter form over whichever unit table it is given; a press of the button converts
 * the amount between the two chosen units and announces the outcome.
 */
#include "convert/unit_panel.h"

#include <QLabel>
#include <QPushButton>

#include "text/conversion.h"

UnitPanel* UnitPanel::_build_unit_frame(std::span<const typed_text::UnitFactor> units_dict,
                                        QWidget* parent) {
    return new UnitPanel(units_dict, parent);
}

// Only the span is kept, not a copy of the rows, so the table must outlive the panel. Its first
// two rows supply the starting units.
UnitPanel::UnitPanel(std::span<const typed_text::UnitFactor> units, QWidget* parent)
    : Panel(parent),
      from_var(QString::fromLatin1(units[0].name)),
      to_var(QString::fromLatin1(units[1].name)),
      units_dict(units) {
    Q_ASSERT(units.size() >= 2);
    form = build_converter_form(this, QStringLiteral("Valeur :"), QStringLiteral("Valeur"),
                                {amount_var, from_var, to_var, result_var}, units, 14);
    connect(form.convert, &QPushButton::clicked, this, &UnitPanel::do_convert);
}

void UnitPanel::do_convert() {
    result_var.set(
        typed_text::convert_unit_text(units_dict, amount_var.get(), from_var.get(), to_var.get()));
    emit announce(form.result->accessibleName());
}
