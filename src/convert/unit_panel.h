// The unit converter panel, built once over the volume table and once over the
// length table. Each keeps its own texts, so a conversion in one never touches
// the other's.
#pragma once

#include <QString>
#include <span>

#include "convert/converter_form.h"
#include "text/units.h"
#include "ui/bound_text.h"
#include "ui/panel.h"

class UnitPanel : public Panel {
    Q_OBJECT

public:
    // Over `units_dict`, at least two rows long: the first two are the default units.
    UnitPanel(std::span<const typed_text::UnitFactor> units_dict, QWidget* parent = nullptr);

    static UnitPanel* _build_unit_frame(std::span<const typed_text::UnitFactor> units_dict,
                                        QWidget* parent = nullptr);
    static UnitPanel* _build_volume_frame(QWidget* parent = nullptr);
    static UnitPanel* _build_length_frame(QWidget* parent = nullptr);

    // The table it converts over.
    std::span<const typed_text::UnitFactor> units() const { return units_dict; }

    // The command of "Convertir".
    void do_convert();

    BoundText amount_var{QStringLiteral("1")};
    BoundText from_var;
    BoundText to_var;
    BoundText result_var;

    ConverterForm form;

private:
    std::span<const typed_text::UnitFactor> units_dict;
};
