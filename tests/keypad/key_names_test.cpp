// What assistive tools announce for each key of both keypads: its label as its
// name and, for a symbol or an abbreviation, what it does in words.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QPushButton>
#include <QSet>
#include <algorithm>
#include <map>

#include "keypad/key_button.h"
#include "keypad/key_table.h"
#include "widget_test_support.h"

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
    for (const auto& [label, description] : WORDING)
        EXPECT_TRUE(seen.contains(label)) << label.toStdString();
}

}  // namespace
