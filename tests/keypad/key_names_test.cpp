// What assistive tools announce for each key of both keypads: its label as its
// name (a symbol speech cannot say in words) and, for a symbol or an
// abbreviation, what it does in words.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QPushButton>
#include <QSet>
#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include "engine/engine.h"
#include "keypad/key_button.h"
#include "keypad/key_table.h"
#include "keypad/keypad_panel.h"

namespace {

struct Announced {
    const char* label;
    const char* name;
    const char* description;  // empty for the digits, which say what they are
};

// In table order: row by row, left to right.
const Announced STANDARD[] = {
    {"MC", "MC", "Effacer la mémoire"},
    {"MR", "MR", "Rappeler la mémoire"},
    {"M+", "M+", "Ajouter à la mémoire"},
    {"M-", "M-", "Soustraire de la mémoire"},
    {"C", "C", "Tout effacer"},
    {"(", "(", "Parenthèse ouvrante"},
    {")", ")", "Parenthèse fermante"},
    {"%", "%", "Pourcentage"},
    {"7", "7", ""},
    {"8", "8", ""},
    {"9", "9", ""},
    {"/", "/", "Diviser"},
    {"4", "4", ""},
    {"5", "5", ""},
    {"6", "6", ""},
    {"*", "*", "Multiplier"},
    {"1", "1", ""},
    {"2", "2", ""},
    {"3", "3", ""},
    {"-", "-", "Soustraire"},
    {"+/-", "+/-", "Changer le signe"},
    {"0", "0", ""},
    {".", ".", "Point décimal"},
    {"+", "+", "Additionner"},
    {"⌫", "Retour arrière", "Effacer le dernier caractère"},
    {"=", "=", "Calculer"},
};

const Announced SCIENTIFIC[] = {
    {"sin", "sin", "Sinus, en degrés"},
    {"cos", "cos", "Cosinus, en degrés"},
    {"tan", "tan", "Tangente, en degrés"},
    {"pi", "pi", "Nombre pi"},
    {"ln", "ln", "Logarithme népérien"},
    {"log", "log", "Logarithme décimal"},
    {"sqrt", "sqrt", "Racine carrée"},
    {"e", "e", "Nombre e"},
    {"x^2", "x^2", "Carré"},
    {"x^y", "x^y", "Puissance"},
    {"1/x", "1/x", "Inverse"},
    {"n!", "n!", "Factorielle"},
    {"%", "%", "Pourcentage"},
    {"(", "(", "Parenthèse ouvrante"},
    {")", ")", "Parenthèse fermante"},
    {"=", "=", "Calculer"},
    {"7", "7", ""},
    {"8", "8", ""},
    {"9", "9", ""},
    {"/", "/", "Diviser"},
    {"4", "4", ""},
    {"5", "5", ""},
    {"6", "6", ""},
    {"*", "*", "Multiplier"},
    {"1", "1", ""},
    {"2", "2", ""},
    {"3", "3", ""},
    {"-", "-", "Soustraire"},
    {"C", "C", "Tout effacer"},
    {"0", "0", ""},
    {".", ".", "Point décimal"},
    {"+", "+", "Additionner"},
};

TEST(KeyNames, EveryKeyIsNamedByItsLabelAndSymbolsAreDescribed) {
    CalculatorEngine engine;
    const struct {
        const char* name;
        KeypadPanel* (*build)(CalculatorEngine&, QWidget*);
        std::span<const Announced> keys;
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
            const Announced& want = expected[i];
            QPushButton* key = panel->keys[i];
            SCOPED_TRACE(want.label);
            EXPECT_EQ(key->text(), QString::fromUtf8(want.label));
            QAccessibleInterface* announced = QAccessible::queryAccessibleInterface(key);
            ASSERT_NE(announced, nullptr);
            EXPECT_EQ(announced->role(), QAccessible::Button);
            EXPECT_EQ(announced->text(QAccessible::Name), QString::fromUtf8(want.name));
            EXPECT_EQ(announced->text(QAccessible::Description),
                      QString::fromUtf8(want.description));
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
