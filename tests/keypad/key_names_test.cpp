// What assistive tools announce for each key of both keypads: its label as its
// name and, for a symbol or an abbreviation, what it does in words.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QPushButton>
#include <QSet>
#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "keypad/engine.h"
#include "keypad/key_button.h"
#include "keypad/key_table.h"
#include "keypad/keypad_panel.h"

namespace {

// Spot checks of the wording: the table in key_table.h is the one source, and the
// test below holds every key to it.
const std::map<QString, QString> WORDING = {
    {"⌫", "Effacer le dernier caractère"}, {"+/-", "Changer le signe"},
    {"*", "Multiplier"},                   {"=", "Calculer"},
    {"C", "Tout effacer"},                 {"MR", "Rappeler la mémoire"},
    {"n!", "Factorielle"},                 {"sqrt", "Racine carrée"},
    {"7", ""},
};

// A label made of digits only says what it is; any other needs words.
bool is_digit_label(const QString& label) {
    return !label.isEmpty() && std::all_of(label.begin(), label.end(),
                                           [](QChar c) { return c.isDigit(); });
}

TEST(KeyNames, EveryKeyIsNamedByItsLabelAndSymbolsAreDescribed) {
    CalculatorEngine engine;
    const struct {
        const char* name;
        KeypadPanel* (*build)(CalculatorEngine&, QWidget*);
        std::size_t count;
    } keypads[] = {
        {"standard", &KeypadPanel::_build_standard_frame, 26},
        {"scientific", &KeypadPanel::_build_scientific_frame, 32},
    };
    QSet<QString> seen;
    for (const auto& [name, build, count] : keypads) {
        const std::unique_ptr<KeypadPanel> panel(build(engine, nullptr));
        // Every key is a keypad key, and there are no others.
        EXPECT_EQ(std::size_t(panel->findChildren<KeyButton*>().size()), count) << name;
        EXPECT_EQ(panel->keys.size(), count) << name;
        for (QPushButton* key : panel->keys) {
            SCOPED_TRACE(std::string(name) + " " + key->text().toStdString());
            QAccessibleInterface* announced = QAccessible::queryAccessibleInterface(key);
            ASSERT_NE(announced, nullptr);
            EXPECT_EQ(announced->role(), QAccessible::Button);
            // "⌫" is said in words, the other labels as they are.
            const char* spoken = key_spoken_name(key->text().toStdString());
            EXPECT_EQ(announced->text(QAccessible::Name),
                      spoken ? QString::fromUtf8(spoken) : key->text());
            const QString description = announced->text(QAccessible::Description);
            const char* described = key_description(key->text().toStdString());
            EXPECT_EQ(description, described ? QString::fromUtf8(described) : QString());
            EXPECT_EQ(description.isEmpty(), is_digit_label(key->text()));
            if (WORDING.contains(key->text())) {
                EXPECT_EQ(description, WORDING.at(key->text()));
            }
            seen.insert(key->text());
        }
    }
    // Every row of the description table belongs to a key that exists, and every
    // spot check was met.
    for (const KeyDescription& row : KEY_DESCRIPTIONS)
        EXPECT_TRUE(seen.contains(QString::fromUtf8(row.label))) << row.label;
    EXPECT_STREQ(key_spoken_name("⌫"), "Retour arrière");
    for (const auto& [label, description] : WORDING)
        EXPECT_TRUE(seen.contains(label)) << label.toStdString();
}

}  // namespace
