// The date difference panel: the signed number of days between two typed dates.
#pragma once

#include "ui/bound_text.h"
#include "ui/panel.h"

class QLabel;
class QLineEdit;
class QPushButton;

class DatePanel : public Panel {
    Q_OBJECT

public:
    // Both dates start as today's.
    explicit DatePanel(QWidget* parent = nullptr);

    static DatePanel* _build_date_frame(QWidget* parent = nullptr);

    // The command of "Calculer la difference": sets date_result from the two dates.
    void compute_date_diff();

    // dd/mm/yyyy
    BoundText date_start;
    BoundText date_end;
    BoundText date_result;

    QLineEdit* start_entry = nullptr;
    QLineEdit* end_entry = nullptr;
    QPushButton* compute_button = nullptr;
    QLabel* result_label = nullptr;
};
