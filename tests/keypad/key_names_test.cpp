// What assistive tools announce for each key of both keypads: its label as its
// name (a symbol speech cannot say in words) and, for a symbol or an
// abbreviation, what it does in words.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QPushButton>
#include <QSet>
#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "engine/engine.h"
#include "keypad/key_button.h"
#include "keypad/key_table.h"
#include "keypad/keypad_panel.h"

namespace {

// What each key that is no digit does, in words.
const std::map<QString, QString> DESCRIPTIONS = {
    {"MC", "Effacer la mémoire"},
    {"MR", "Rappeler la mémoire"},
    {"M+", "Ajouter à la mémoire"},
    {"M-", "Soustraire de la mémoire"},
    {"C", "Tout effacer"},
    {"⌫", "Effacer le dernier caractère"},
    {"+/-", "Changer le signe"},
    {"%", "Pourcentage"},
    {"(", "Parenthèse ouvrante"},
    {")", "Parenthèse fermante"},
    {"/", "Diviser"},
    {"*", "Multiplier"},
    {"-", "Soustraire"},
    {"+", "Additionner"},
    {".", "Point décimal"},
    {"=", "Calculer"},
    {"sin", "Sinus, en degrés"},
    {"cos", "Cosinus, en degrés"},
    {"tan", "Tangente, en degrés"},
    {"pi", "Nombre pi"},
    {"ln", "Logarithme népérien"},
    {"log", "Logarithme décimal"},
    {"sqrt", "Racine carrée"},
    {"e", "Nombre e"},
    {"x^2", "Carré"},
    {"x^y", "Puissance"},
    {"1/x", "Inverse"},
    {"n!", "Factorielle"},
};

// The one key named otherwise than by its label: speech cannot say the symbol.
const std::map<QString, QString> NAMES = {{"⌫", "Retour arrière"}};

// The labels in table order: row by row, left to right.
const char* const STANDARD[] = {
    "MC", "MR", "M+", "M-", "C", "(", ")", "%",   "7", "8", "9", "/", "4",
    "5",  "6",  "*",  "1",  "2", "3", "-", "+/-", "0", ".", "+", "⌫", "=",
};
const char* const SCIENTIFIC[] = {
    "sin", "cos", "tan", "pi", "ln", "log", "sqrt", "e", "x^2", "x^y", "1/x",
    "n!",  "%",   "(",   ")",  "=",  "7",   "8",    "9", "/",   "4",   "5",
    "6",   "*",   "1",   "2",  "3",  "-",   "C",    "0", ".",   "+",
};

bool is_digits(const QString& label) {
    return !label.isEmpty() &&
           std::all_of(label.begin(), label.end(), [](QChar c) { return c.isDigit(); });
}

TEST(KeyNames, EveryKeyIsNamedByItsLabelAndSymbolsAreDescribed) {
    CalculatorEngine engine;
    const struct {
        const char* name;
        KeypadPanel* (*build)(CalculatorEngine&, QWidget*);
        std::span<const char* const> labels;
    } keypads[] = {
        {"standard", &KeypadPanel::_build_standard_frame, STANDARD},
        {"scientific", &KeypadPanel::_build_scientific_frame, SCIENTIFIC},
    };
    QSet<QString> seen;
    for (const auto& [name, build, expected] : keypads) {
        SCOPED_TRACE(name);
        const std::unique_ptr<KeypadPanel> panel(build(engine, nullptr));
        // Every key is a keypad key, and there are no others.
        EXPECT_EQ(std::size_t(panel->findChildren<KeyButton*>().size()), expected.size());
        ASSERT_EQ(panel->keys.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const QString label = QString::fromUtf8(expected[i]);
            QPushButton* key = panel->keys[i];
            SCOPED_TRACE(expected[i]);
            EXPECT_EQ(key->text(), label);
            // A digit says what it is; every other key is described.
            EXPECT_NE(DESCRIPTIONS.contains(label), is_digits(label));
            QAccessibleInterface* announced = QAccessible::queryAccessibleInterface(key);
            ASSERT_NE(announced, nullptr);
            EXPECT_EQ(announced->role(), QAccessible::Button);
            EXPECT_EQ(announced->text(QAccessible::Name),
                      NAMES.contains(label) ? NAMES.at(label) : label);
            EXPECT_EQ(announced->text(QAccessible::Description),
                      DESCRIPTIONS.contains(label) ? DESCRIPTIONS.at(label) : QString());
            seen.insert(key->text());
        }
    }
    // The tables name no key that does not exist.
    for (const KeyDescription& row : KEY_DESCRIPTIONS)
        EXPECT_TRUE(seen.contains(QString::fromUtf8(row.label))) << row.label;
    for (const KeyDescription& row : KEY_SPOKEN_NAMES)
        EXPECT_TRUE(seen.contains(QString::fromUtf8(row.label))) << row.label;
}

}  // namespace
