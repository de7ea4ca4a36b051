// The Programmer panel: a decimal integer typed in the entry, shown in binary,
// octal and hexadecimal as it is typed.
#pragma once

#include <QString>
#include <vector>

#include "ui/bound_text.h"
#include "ui/panel.h"

class QLabel;
class QLineEdit;
class QScrollArea;

class ProgrammerPanel : public Panel {
    Q_OBJECT

public:
    explicit ProgrammerPanel(QWidget* parent = nullptr);

    static ProgrammerPanel* _build_programmer_frame(QWidget* parent = nullptr);

    // Shows prog_decimal in the three rows, or "Erreur" in all three. Runs
    // whenever the text changes, however it changed (typing, paste, drop).
    void update_programmer();

    BoundText prog_decimal{QStringLiteral("0")};
    QLineEdit* prog_entry = nullptr;

    // One value row: the base's name, its value label, the area it scrolls in and
    // the heading beside it.
    struct ProgrammerRow {
        QString name;
        QLabel* value;
        QScrollArea* area;
        QLabel* heading;
    };
    // "Binaire", "Octal", "Hexadecimal", in this order.
    std::vector<ProgrammerRow> prog_rows;
};
