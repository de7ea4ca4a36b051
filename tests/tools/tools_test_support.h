// Reading the Programmer panel's rows, for the panel's tests and the window's.
#pragma once

#include <QLabel>
#include <QStringList>

#include "tools/programmer_panel.h"

namespace tools_test {

// The three rows, "Binaire", "Octal", "Hexadecimal" in that order.
inline QStringList rows(const ProgrammerPanel& panel) {
    QStringList texts;
    for (const auto& row : panel.prog_rows) texts << row.value->text();
    return texts;
}

}  // namespace tools_test
