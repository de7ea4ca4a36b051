// What a screen reader is given to say for the values on screen: words a French
// listener follows, and none of the symbols a screen reader would spell.
#include "text/spoken_text.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

// Checks the French wording that the spoken_ functions give for numbers, keypad expressions, unit
// names, conversion lines, date differences and integers in base 2, 8 or 16. The tables go through
// expect_table, which calls the function it is handed on each shown text and compares the whole
// sentence, spaces and commas included. Texts with nothing to reword, such as "Erreur" or an empty
// label, must come back unchanged. One last test builds its input in code, because the form is too
// long for a table.
struct SpokenCase {
    const char* shown;
    const char* said;
};

// Takes a plain function pointer, so a function under test needs exactly this signature: a
// QStringView in, a QString out.
void expect_table(QString (*speak)(QStringView), std::initializer_list<SpokenCase> cases) {
    for (const SpokenCase& c : cases) {
        SCOPED_TRACE(c.shown);
        // Both sides are decoded as UTF-8 because the expected words carry accents. The temporary
        // QString lives until the call returns, which keeps the view passed to speak valid.
        EXPECT_EQ(speak(QString::fromUtf8(c.shown)), QString::fromUtf8(c.said));
    }
}

// Decimals are said one by one after their trailing zeros are dropped: "1.0800" gives "1 virgule 0
// 8", and "2.0" loses its mark altogether. A bare "5." keeps the mark, as the user has just typed
// it. Exponents lose their plus sign and leading zeros. Replacing "inf" blindly would turn
// "infini" into "infiniini", hence the rows with ordinary words.
TEST(SpokenText, Numbers) {
    expect_table(typed_text::spoken_numbers,
                 {
                     {"5", "5"},
                     {"0", "0"},
                     {"42", "42"},
                     {"-7", "moins 7"},
                     {"2.0", "2"},
                     {"-0.0", "moins 0"},
                     {"10.8000", "10 virgule 8"},
                     {"1.0800", "1 virgule 0 8"},
                     {"0.0010", "0 virgule 0 0 1"},
                     {"1.4142135624", "1 virgule 4 1 4 2 1 3 5 6 2 4"},
                     {"-0.3333333333", "moins 0 virgule 3 3 3 3 3 3 3 3 3 3"},
                     {"1e+16", "1 fois 10 puissance 16"},
                     {"1.5e-07", "1 virgule 5 fois 10 puissance moins 7"},
                     {"-2.5e+300", "moins 2 virgule 5 fois 10 puissance 300"},
                     {"inf", "infini"},
                     {"-inf", "moins infini"},
                     {"nan", "pas un nombre"},
                     // Typed on the keypad: a point with no decimals yet, decimals with no units.
                     {"5.", "5 virgule"},
                     {".5", "virgule 5"},
                     // Integers keep their digits, however many.
                     {"1267650600228229401496703205376", "1267650600228229401496703205376"},
                     {"", ""},
                     {"Erreur", "Erreur"},
                     // Not numbers: words that hold the letters of one.
                     {"infini", "infini"},
                     {"banane", "banane"},
                 });
}

// "**" must be matched before "*", or "2**10" would be said with "fois" twice. A minus is "moins"
// both as a sign and as an operator, so "3--2" says it twice. The letter "e" alone is a constant,
// but in "2e+1" it belongs to the number, which is not 2 times e plus 1.
TEST(SpokenText, KeypadDisplay) {
    expect_table(
        typed_text::spoken_expression,
        {
            {"0", "0"},
            {"2+3", "2 plus 3"},
            {"2*(3-1.5)", "2 fois parenthèse ouvrante 3 moins 1 virgule 5 parenthèse fermante"},
            {"2**10", "2 puissance 10"},
            {"7/", "7 divisé par"},
            {"-5", "moins 5"},
            {"3--2", "3 moins moins 2"},
            {"2pi", "2 pi"},
            {"pi*e", "pi fois e"},
            // "e" after digits with an exponent's digits is the number's exponent.
            {"2e+1", "2 fois 10 puissance 1"},
            {"1.4142135624", "1 virgule 4 1 4 2 1 3 5 6 2 4"},
            {"Erreur", "Erreur"},
        });
}

// The names come in without accents, as in the conversion tables, and gain them only in speech.
// Names that need none, currency codes among them, pass through as they are.
TEST(SpokenText, UnitNamesWithTheirAccents) {
    expect_table(typed_text::spoken_unit, {
                                              {"Metre", "Mètre"},
                                              {"Kilometre", "Kilomètre"},
                                              {"Metre cube", "Mètre cube"},
                                              {"Litre", "Litre"},
                                              {"EUR", "EUR"},
                                          });
}

// The inputs have the layout that convert_currency_text and convert_unit_text produce, so a change
// to that layout has to be followed here. Numbers and unit names are reworded as in the tests
// above, "=" becomes "égale", and the error text stays whole.
TEST(SpokenText, ConversionLines) {
    expect_table(
        typed_text::spoken_conversion,
        {
            {"10.0 EUR = 10.8000 USD", "10 EUR égale 10 virgule 8 USD"},
            {"1.0 EUR = 1.0800 USD", "1 EUR égale 1 virgule 0 8 USD"},
            {"1.0 Kilometre = 1000.0000 Metre", "1 Kilomètre égale 1000 Mètre"},
            {"2.5 Metre cube = 2500.0000 Litre", "2 virgule 5 Mètre cube égale 2500 Litre"},
            {"-3.0 Gallon US = -11.3562 Litre",
             "moins 3 Gallon US égale moins 11 virgule 3 5 6 2 Litre"},
            {"1e+20 JPY = 613496932515337408.0000 EUR",
             "1 fois 10 puissance 20 JPY égale 613496932515337408 EUR"},
            {"inf EUR = inf USD", "infini EUR égale infini USD"},
            {"nan EUR = nan USD", "pas un nombre EUR égale pas un nombre USD"},
            {"Erreur de conversion", "Erreur de conversion"},
        });
}

// French uses the plural from 2 upwards, whatever the sign: 0, 1 and -1 take "jour", while -2
// takes "jours". If the count is not a number, the line comes back untouched, even without the
// accent on "Difference".
TEST(SpokenText, DateDifferenceLines) {
    expect_table(typed_text::spoken_date_difference,
                 {
                     {"Difference : 359 jour(s)", "Différence, 359 jours"},
                     {"Difference : 2 jour(s)", "Différence, 2 jours"},
                     {"Difference : 1 jour(s)", "Différence, 1 jour"},
                     {"Difference : 0 jour(s)", "Différence, 0 jour"},
                     {"Difference : -1 jour(s)", "Différence, moins 1 jour"},
                     {"Difference : -2 jour(s)", "Différence, moins 2 jours"},
                     {"Difference : -3652058 jour(s)", "Différence, moins 3652058 jours"},
                     {"Format de date invalide (jj/mm/aaaa)",
                      "Format de date invalide, jour, mois et année attendus"},
                     // The empty label before the first press, and texts of no known form.
                     {"", ""},
                     {"Difference : x jour(s)", "Difference : x jour(s)"},
                 });
}

// The prefix is dropped and the digits are said singly, in groups counted from the right: four for
// binary and hexadecimal, three for octal. The ten digits of "0b1111101000" split into 2, 4 and 4,
// and the four of "0o1750" into 1 and 3. Eight binary digits fill two groups exactly, with no
// comma in front. Hexadecimal letters become capitals.
TEST(SpokenText, IntegerForms) {
    expect_table(typed_text::spoken_integer_form, {
                                                      {"0b0", "0"},
                                                      {"0o0", "0"},
                                                      {"0x0", "0"},
                                                      {"0b11111111", "1 1 1 1, 1 1 1 1"},
                                                      {"0o377", "3 7 7"},
                                                      {"0xff", "F F"},
                                                      {"0b1111101000", "1 1, 1 1 1 0, 1 0 0 0"},
                                                      {"0o1750", "1, 7 5 0"},
                                                      {"0x3e8", "3 E 8"},
                                                      {"0x12345", "1, 2 3 4 5"},
                                                      {"-0b101", "moins 1 0 1"},
                                                      {"-0x5", "moins 5"},
                                                      {"Erreur", "Erreur"},
                                                      {"", ""},
                                                  });
}

// The largest value of the programmer panel: every digit is said, none is lost.
TEST(SpokenText, LongestBinaryForm) {
    const QString form = QStringLiteral("0b") + QString(14285, QLatin1Char('1'));
    const QString said = typed_text::spoken_integer_form(form);
    EXPECT_EQ(said.count(QLatin1Char('1')), 14285);
    EXPECT_EQ(said.count(QLatin1Char(',')), 3571);  // 14285 = 1 + 3571 groups of 4
    // 14285 leaves a remainder of 1 when divided by 4, so the short group is a single digit and
    // comes first. Grouping from the left would start with four digits instead.
    EXPECT_TRUE(said.startsWith(QStringLiteral("1, 1 1 1 1, ")));
}

}  // namespace
