// The currency converter panel.
#pragma once

#include <QString>

#include "convert/converter_form.h"
#include "ui/bound_text.h"
#include "ui/panel.h"

class QLabel;

class CurrencyPanel : public Panel {
    Q_OBJECT

public:
    explicit CurrencyPanel(QWidget* parent = nullptr);

    static CurrencyPanel* _build_currency_frame(QWidget* parent = nullptr);

    // The command of "Convertir": reads the three texts below, sets
    // currency_result to the result line or the error text.
    void convert_currency();

    BoundText currency_amount{QStringLiteral("1")};
    BoundText currency_from{QStringLiteral("EUR")};
    BoundText currency_to{QStringLiteral("USD")};
    BoundText currency_result;

    ConverterForm form;
    QLabel* note = nullptr;
};
