// What assistive tools are given to say for the values the panels show: the
// screen keeps its texts, a screen reader gets words a French listener follows.
// A screen reader spells most symbols ("-" as "tiret", ":" as "deux points", "("
// as "parenthèse gauche") and reads "10.8" as "dix point huit", so these texts
// hold words, digits, blanks and commas (a comma is a pause, never spelled).
#pragma once

#include <QString>
#include <QStringView>

namespace typed_text {

// Every number in `text` said: a leading "-" as "moins"; the integer digits as
// they are; "." as "virgule" with the decimals one by one, trailing zeros
// dropped (and the "virgule" with them when none is left); an exponent as "fois
// 10 puissance" and its value; "inf" as "infini", "nan" as "pas un nombre". The
// rest of the text is kept. "10.8000" gives "10 virgule 8", "-1.5e-07" gives
// "moins 1 virgule 5 fois 10 puissance moins 7".
QString spoken_numbers(QStringView text);

// The keypad display: its numbers as above and its operators in words ("plus",
// "moins", "fois", "divisé par", "puissance", "parenthèse ouvrante", "parenthèse
// fermante"). "2*(3-1.5)" gives "2 fois parenthèse ouvrante 3 moins 1 virgule 5
// parenthèse fermante"; "Erreur" stays "Erreur".
QString spoken_expression(QStringView text);

// A unit's name with its accents, which the screen lacks: "Metre cube" gives
// "Mètre cube"; any other name is kept.
QString spoken_unit(QStringView name);

// A converter's result line: its numbers as above, "=" as "égale", the unit names
// as spoken_unit says them. "10.0 EUR = 10.8000 USD" gives "10 EUR égale 10 virgule 8 USD".
QString spoken_conversion(QStringView line);

// The date panel's line: "Difference : 359 jour(s)" gives "Différence, 359 jours",
// with "jour" for 0, 1 and -1 and "moins" for a negative count; the error line
// gives "Format de date invalide, jour, mois et année attendus". Any other text is kept.
QString spoken_date_difference(QStringView line);

// A programmer row's form ("0b11111111", "-0x3e8") without its prefix, which the
// row's base says: its digits one by one, in groups from the right (four in
// binary and hexadecimal, three in octal) parted by commas, the hexadecimal
// letters in capitals, so that each is said alone: "1 1 1 1, 1 1 1 1", "moins 3 E
// 8". Any other text ("Erreur") is kept.
QString spoken_integer_form(QStringView form);

}  // namespace typed_text
