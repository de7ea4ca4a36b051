// The generic unit converter, built once over the volume table and once over the
// length table.
#include <QFrame>
#include <QPushButton>

#include "app/bound_text.h"
#include "app/orvanti.h"
#include "text/conversion.h"
#include "convert/converter_form.h"
#include "text/units.h"

namespace {

// One unit panel's texts, its table and its action. Each panel owns one, so a
// conversion in one never touches another panel's texts.
class UnitConverter : public QObject {
public:
    UnitConverter(std::span<const typed_text::UnitFactor> units, QObject* parent)
        : QObject(parent),
          from_var(QString::fromLatin1(units[0].name)),
          to_var(QString::fromLatin1(units[1].name)),
          units_dict(units) {}

    void do_convert() {
        result_var.set(typed_text::convert_unit_text(units_dict, amount_var.get(), from_var.get(),
                                                     to_var.get()));
    }

    BoundText amount_var{QStringLiteral("1")};
    BoundText from_var;
    BoundText to_var;
    BoundText result_var;

private:
    std::span<const typed_text::UnitFactor> units_dict;
};

}  // namespace

QFrame* Orvanti::_build_unit_frame(std::span<const typed_text::UnitFactor> units_dict) {
    Q_ASSERT(units_dict.size() >= 2);  // the first two rows are the default units
    QFrame* panel = _make_panel();
    auto* converter = new UnitConverter(units_dict, panel);
    const ConverterForm form = build_converter_form(
        panel, QStringLiteral("Valeur :"), QStringLiteral("Valeur"),
        {converter->amount_var, converter->from_var, converter->to_var, converter->result_var},
        units_dict, 14);
    connect(form.convert, &QPushButton::clicked, converter, &UnitConverter::do_convert);
    return panel;
}
