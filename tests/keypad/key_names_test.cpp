// What assistive tools announce for each key of both keypads: its label as its
// name and, for a symbol or an abbreviation, what it does in words.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QPushButton>
#include <QSet>
#include <map>

#include "keypad/key_button.h"
#include "widget_test_support.h"

namespace {

// Every label of either keypad and its description; "" for none. A key that
// means the same on both keypads is described once.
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
    {"0", ""},
    {"1", ""},
    {"2", ""},
    {"3", ""},
    {"4", ""},
    {"5", ""},
    {"6", ""},
    {"7", ""},
    {"8", ""},
    {"9", ""},
};

using KeyNames = widget_test::WindowFixture;

TEST_F(KeyNames, EveryKeyIsNamedByItsLabelAndSymbolsAreDescribed) {
    QSet<QString> seen;
    for (const char* panel : {"standard", "scientific"}) {
        const QList<KeyButton*> keys = window.frame(panel)->findChildren<KeyButton*>();
        EXPECT_EQ(keys.size(), QLatin1String(panel) == QLatin1String("standard") ? 26 : 32);
        for (KeyButton* key : keys) {
            SCOPED_TRACE(std::string(panel) + " " + key->text().toStdString());
            QAccessibleInterface* announced = QAccessible::queryAccessibleInterface(key);
            ASSERT_NE(announced, nullptr);
            EXPECT_EQ(announced->role(), QAccessible::Button);
            EXPECT_EQ(announced->text(QAccessible::Name), key->text());
            const auto expected = DESCRIPTIONS.find(key->text());
            ASSERT_NE(expected, DESCRIPTIONS.end()) << "a key this table does not know";
            EXPECT_EQ(announced->text(QAccessible::Description), expected->second);
            seen.insert(key->text());
        }
    }
    // No row of the table is left over from a key that is gone.
    for (const auto& [label, description] : DESCRIPTIONS)
        EXPECT_TRUE(seen.contains(label)) << label.toStdString();
}

}  // namespace
