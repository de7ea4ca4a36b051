// The currency converter panel.
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "app/fonts.h"
#include "app/orvanti.h"
#include "app/palette.h"
#include "app/style.h"
#include "text/conversion.h"
#include "convert/converter_form.h"
#include "text/units.h"

QFrame* Orvanti::_build_currency_frame() {
    QFrame* panel = _make_panel();
    const ConverterForm form =
        build_converter_form(panel, QStringLiteral("Montant :"), QStringLiteral("Montant"),
                             {currency_amount, currency_from, currency_to, currency_result},
                             typed_text::RATES_EUR_BASE, 10);
    connect(form.convert, &QPushButton::clicked, this, &Orvanti::convert_currency);

    auto* note = new QLabel(
        QStringLiteral("Taux indicatifs, base EUR (modifiables dans RATES_EUR_BASE)."), panel);
    note->setObjectName(QStringLiteral("convert_note"));
    set_text_colour(note, NOTE_FG);
    note->setFont(main_font(8));
    place_in_cell(form.grid, note, 5, 0, 3, 0, 0, Qt::AlignHCenter);
    return panel;
}

void Orvanti::convert_currency() {
    currency_result.set(typed_text::convert_currency_text(currency_amount.get(),
                                                          currency_from.get(), currency_to.get()));
}
