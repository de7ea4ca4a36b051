// A keypad described as data: each key's row, label, action and face. The
// Standard and Scientific panels are two such tables over one engine.
#pragma once

#include <QString>
#include <optional>
#include <string_view>

#include "engine/engine.h"
#include "ui/palette.h"

// Keys of a row are listed left to right; a key's column is the sum of the
// spans of the keys before it in its row. Tables name the fields they set:
// {.row = 0, .label = "sin", .action = apply_function, .func = sine}.
struct KeyDef {
    int row;
    const char* label;
    engine::Operation action = engine::Operation::add_text;
    QRgb face = BTN_BG;
    const char* text = nullptr;  // what add_text appends, when it is not the label
    engine::Function func{};
    int colspan = 1;

    // What a click on the key asks of the engine.
    constexpr engine::Command command() const {
        return {action, text != nullptr ? text : label, func};
    }
};

// The characters a typed key appends: exactly those the Standard panel's append keys type.
inline constexpr std::string_view TYPED_CHARACTERS = "0123456789.+-*/()";

// What a key typed on the keyboard asks of the engine, by the character it types
// (`typed`) when that is one of TYPED_CHARACTERS, else by its Qt::Key: Return,
// BackSpace and Escape. Nothing for any other key.
std::optional<engine::Command> typed_command(const QString& typed, int key);

// What a key does, in words, for the keys whose label is a symbol or an
// abbreviation: assistive tools announce the label as the key's name and this
// as its description. One table for both keypads, so a key means the same on
// each. The digits say what they are and have none.
struct KeyDescription {
    const char* label;
    const char* description;
};

inline constexpr KeyDescription KEY_DESCRIPTIONS[] = {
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

// The description of the key labelled `label` (UTF-8), or nullptr when it needs none.
constexpr const char* key_description(std::string_view label) {
    for (const KeyDescription& key : KEY_DESCRIPTIONS)
        if (label == key.label) return key.description;
    return nullptr;
}

// The name a key is announced by where its label is a symbol that speech
// synthesizers cannot say: the others are named by their label.
inline constexpr KeyDescription KEY_SPOKEN_NAMES[] = {
    {"⌫", "Retour arrière"},
};

// The spoken name of the key labelled `label` (UTF-8), or nullptr when its label is its name.
constexpr const char* key_spoken_name(std::string_view label) {
    for (const KeyDescription& key : KEY_SPOKEN_NAMES)
        if (label == key.label) return key.description;
    return nullptr;
}
