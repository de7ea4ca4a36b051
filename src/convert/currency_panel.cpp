/*
 * Builds the currency form over the euro-based rate table, adds a note below it, and converts only
 * when the button is pressed. The form is bound to the panel's four texts, so the command takes
 * its input from three of them and writes the outcome to the fourth.
 */
#include "convert/currency_panel.h"

#include <QLabel>
#include <QPushButton>

#include "text/conversion.h"
#include "text/units.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/style.h"

CurrencyPanel* CurrencyPanel::_build_currency_frame(QWidget* parent) {
    return new CurrencyPanel(parent);
}

CurrencyPanel::CurrencyPanel(QWidget* parent) : Panel(parent) {
    form = build_converter_form(this, QStringLiteral("Montant :"), QStringLiteral("Montant"),
                                {currency_amount, currency_from, currency_to, currency_result},
                                typed_text::RATES_EUR_BASE, 10);
    connect(form.convert, &QPushButton::clicked, this, &CurrencyPanel::convert_currency);

    note = new QLabel(
        QStringLiteral("Taux indicatifs, base EUR (modifiables dans RATES_EUR_BASE)."), this);
    note->setObjectName(QStringLiteral("convert_note"));
    set_text_colour(note, NOTE_FG);
    note->setFont(main_font(8));
    // Across the whole row and centred in it, so that it takes a second line only
    // where its font leaves it too little room on one.
    note->setAlignment(Qt::AlignHCenter);
    note->setWordWrap(true);
    // Row 5 is the first one the form leaves free.
    place_in_cell(form.grid, note, 5, 0, 3, 0, 0, {});
}

void CurrencyPanel::convert_currency() {
    // Bad input needs no branch here, because the call returns a text to show either way.
    currency_result.set(typed_text::convert_currency_text(currency_amount.get(),
                                                          currency_from.get(), currency_to.get()));
    emit announce(form.result->accessibleName());
}
