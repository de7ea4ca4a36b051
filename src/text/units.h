// The converters' fixed tables. Each is ordered: the order of the drop-down
// lists, and for the unit panels the first two rows are the default source and
// target. The factors are the ones the converters have always used (a mile is
// 1609.34 m here, not 1609.344).
#pragma once

namespace typed_text {

struct UnitFactor {
    const char* name;
    double factor;
};

// Units of each currency per 1 euro (indicative rates).
inline constexpr UnitFactor RATES_EUR_BASE[] = {
    {"EUR", 1.0},   {"USD", 1.08}, {"GBP", 0.85}, {"CHF", 0.95},
    {"JPY", 163.0}, {"CAD", 1.47}, {"CNY", 7.8},
};

// Litres per unit.
inline constexpr UnitFactor VOLUME_TO_L[] = {
    {"Litre", 1.0},         {"Millilitre", 0.001},  {"Metre cube", 1000.0},
    {"Gallon US", 3.78541}, {"Gallon UK", 4.54609}, {"Pinte", 0.473176},
};

// Metres per unit.
inline constexpr UnitFactor LENGTH_TO_M[] = {
    {"Metre", 1.0},    {"Kilometre", 1000.0}, {"Centimetre", 0.01}, {"Millimetre", 0.001},
    {"Mile", 1609.34}, {"Yard", 0.9144},      {"Pied", 0.3048},     {"Pouce", 0.0254},
};

}  // namespace typed_text
