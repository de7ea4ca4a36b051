// The calculator engine without widgets: tables of commands, as the keys of both
// keypads and the keyboard give them, and the display text after the last one.
#include "engine/engine.h"

#include <gtest/gtest.h>

#include <QString>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace {

using engine::Command;
using enum engine::Operation;
using enum engine::Function;

// One command may carry several characters: add("7*6") appends all three at once, where the keys
// would send three commands.
Command add(std::string_view text) {
    return {add_text, text};
}
// The empty braces fill the text member, which a function key does not use, to reach func behind
// it.
Command fn(engine::Function func) {
    return {apply_function, {}, func};
}
const Command EQUALS{calculate};
const Command PERCENT{apply_percent};
const Command CLEAR{clear_all};
const Command BACK{backspace};
const Command SIGN{toggle_sign};
const Command M_PLUS{mem_add};
const Command M_MINUS{mem_sub};
const Command MR{mem_recall};
const Command MC{mem_clear};

// The commands run in order; only the display after the last one is compared.
struct Row {
    std::vector<Command> commands;
    std::string display;
};

// The key a command comes from, for naming a failing row.
std::string key_of(const Command& command) {
    // Indexed by the enum's value, so the names must stay in the order of engine::Function, and a
    // new function needs an entry here too, or key_of() reads past the end.
    static const char* const FUNCTIONS[] = {"sin",  "cos", "tan", "ln", "log",
                                            "sqrt", "x^2", "1/x", "n!"};
    switch (command.operation) {
        case add_text:
            return std::string(command.text);
        case apply_function:
            return FUNCTIONS[static_cast<int>(command.func)];
        case clear_all:
            return "C";
        case backspace:
            return "⌫";
        case toggle_sign:
            return "+/-";
        case calculate:
            return "=";
        case apply_percent:
            return "%";
        case mem_add:
            return "M+";
        case mem_sub:
            return "M-";
        case mem_recall:
            return "MR";
        case mem_clear:
            return "MC";
    }
    // Reached only by a value outside the cases above. With no default label, a compiler can warn
    // about an operation that was not added.
    return "?";
}

// Each key is followed by a blank: add("5") and PERCENT give "5 % ".
std::string described(const std::vector<Command>& commands) {
    std::string text;
    for (const Command& command : commands) text += key_of(command) + ' ';
    return text;
}

// Each row runs on a new engine.
void expect_rows(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        SCOPED_TRACE(described(row.commands));
        CalculatorEngine engine;
        for (const Command& command : row.commands) engine.run(command);
        EXPECT_EQ(engine.display_var().toStdString(), row.display);
    }
}

// 4300 digits, the longest integer that still has a text; 10**4300 has one more and shows
// "Erreur".
const std::string TEN_TO_4299 = "1" + std::string(4299, '0');

// The display's "0" only stands for the empty expression; it is not part of it, so typing "5"
// gives "5" and not "05".
TEST(Engine, StartsEmptyWithZeroShownAndNoMemory) {
    const CalculatorEngine engine;
    EXPECT_EQ(engine.expression(), "");
    EXPECT_EQ(engine.display_var(), "0");
    EXPECT_EQ(engine.memory_value(), 0.0);
}

// A result becomes the new expression, so typing goes on from its text: "42" and then "1" give
// "421". That text is read again on the next press: "inf" can be shown as a result, but pressing
// "=" on it fails. A failure shows "Erreur" and leaves the expression empty, so "5" then starts
// afresh, backspace shows "0", and a second "=" has nothing to evaluate and leaves the message.
TEST(Engine, StandardKeys) {
    // Percent divides the whole value by 100: "200+50" gives 250 / 100 = 2.5, not 200 plus a half.
    // The sign key works on the text, adding or removing a leading minus: "2+3" becomes "-2+3",
    // which is 1 and not -5. On an empty expression it leaves a lone "-".
    expect_rows({
        {{add("7"), add("*"), add("6"), EQUALS}, "42"},
        {{add("7*6"), EQUALS, add("1")}, "421"},
        {{add("7*6"), EQUALS, add("+")}, "42+"},
        {{add("1/3"), EQUALS}, "0.3333333333"},
        {{add("0.1+0.2"), EQUALS}, "0.3"},
        {{add("4/2"), EQUALS}, "2.0"},
        {{add("07"), EQUALS}, "Erreur"},
        {{add("00"), EQUALS}, "0"},
        {{add("2(3)"), EQUALS}, "Erreur"},
        {{add("("), EQUALS}, "Erreur"},
        {{add("2**100"), EQUALS}, "1267650600228229401496703205376"},
        {{add("10**4299"), EQUALS}, TEN_TO_4299},
        {{add("10**4300"), EQUALS}, "Erreur"},
        {{add("10.0**308*10"), EQUALS}, "inf"},
        {{add("10.0**308*10"), EQUALS, EQUALS}, "Erreur"},
        {{add("5"), PERCENT}, "0.05"},
        {{add("200+50"), PERCENT}, "2.5"},
        {{add("1/3"), PERCENT}, "0.0033333333"},
        {{PERCENT}, "0.0"},
        {{add("1/0"), PERCENT}, "Erreur"},
        {{EQUALS}, "0"},
        {{SIGN}, "-"},
        {{SIGN, SIGN}, "0"},
        {{add("2+3"), SIGN}, "-2+3"},
        {{add("2+3"), SIGN, EQUALS}, "1"},
        {{add("2+3"), SIGN, SIGN}, "2+3"},
        {{BACK}, "0"},
        {{add("12"), BACK}, "1"},
        {{add("8"), CLEAR}, "0"},
        {{add("1/0"), EQUALS}, "Erreur"},
        {{add("1/0"), EQUALS, EQUALS}, "Erreur"},
        {{add("1/0"), EQUALS, add("5")}, "5"},
        {{add("1/0"), EQUALS, BACK}, "0"},
        {{add("1/0"), EQUALS, SIGN}, "-"},
        {{add("1/0"), EQUALS, PERCENT}, "0.0"},
        {{add("1/0"), EQUALS, MR}, "0.0"},
    });
}

// M+ and M- evaluate the expression but leave it and the display alone, while MR replaces the
// expression. Recall shows the stored double in full, "0.30000000000000004", and only "=" rounds
// it to "0.3".
TEST(Engine, MemoryKeys) {
    // The memory outlives C: 5 added, cleared, then 7 subtracted recalls -2.0. An expression that
    // fails, or an integer such as 10**400 that no double can hold, leaves the memory unchanged,
    // whereas a sum of doubles that overflows is stored as infinity. An empty expression counts as
    // 0.
    expect_rows({
        {{MR}, "0.0"},
        {{add("0.1+0.2"), M_PLUS}, "0.1+0.2"},
        {{add("0.1+0.2"), M_PLUS, MR}, "0.30000000000000004"},
        {{add("0.1+0.2"), M_PLUS, MR, EQUALS}, "0.3"},
        {{add("5"), M_PLUS, CLEAR, add("7"), M_MINUS, MR}, "-2.0"},
        {{add("2**60"), M_PLUS, MR}, "1.152921504606847e+18"},
        {{add("1/0"), M_PLUS}, "1/0"},
        {{add("1/0"), M_PLUS, MR}, "0.0"},
        {{add("5"), M_PLUS, MC}, "5"},
        {{add("5"), M_PLUS, MC, MR}, "0.0"},
        {{add("1e308"), M_PLUS, M_PLUS, MR}, "inf"},
        {{add("10**400"), M_PLUS}, "10**400"},
        {{add("10**400"), M_PLUS, MR}, "0.0"},
        {{M_PLUS, MR}, "0.0"},
    });
}

// A function key evaluates the expression, applies the function and makes the rounded result the
// new expression: 9 becomes "3.0", and adding "+1" then gives 4.0. An empty expression counts as
// 0, so cosine gives 1.0 and factorial 1, while the logarithm and the reciprocal fail. The same
// holds after "Erreur", which leaves nothing behind.
TEST(Engine, FunctionKeys) {
    // Factorial drops the fraction towards zero: 5.7 counts as 5, and -0.5 as 0, while -1 fails.
    // For 10**400 the logarithms work on the integer itself, but sine and the square root need a
    // double and fail. Backspace removes one character, not one key's text, so "pi" becomes "p", a
    // name without a value.
    expect_rows({
        {{add("30"), fn(sine)}, "0.5"},
        {{add("-30"), fn(sine)}, "-0.5"},
        {{add("360"), fn(sine)}, "-0.0"},
        {{add("pi"), fn(sine)}, "0.0548036651"},
        {{fn(sine)}, "0.0"},
        {{fn(cosine)}, "1.0"},
        {{add("90"), fn(cosine)}, "0.0"},
        {{add("270"), fn(cosine)}, "-0.0"},
        {{add("45"), fn(tangent)}, "1.0"},
        {{add("90"), fn(tangent)}, "1.633123935319537e+16"},
        {{add("180"), fn(tangent)}, "-0.0"},
        {{add("270"), fn(tangent)}, "5443746451065123.0"},
        {{add("10**400"), fn(sine)}, "Erreur"},
        {{add("1"), fn(natural_log)}, "0.0"},
        {{add("e"), fn(natural_log)}, "1.0"},
        {{fn(natural_log)}, "Erreur"},
        {{add("0"), fn(natural_log)}, "Erreur"},
        {{add("-1"), fn(natural_log)}, "Erreur"},
        // A negative decimal has no logarithm either: not "nan".
        {{add("0-0.5"), fn(natural_log)}, "Erreur"},
        {{add("0-0.5"), fn(decimal_log)}, "Erreur"},
        {{add("10**400"), fn(natural_log)}, "921.0340371976"},
        {{add("1000"), fn(decimal_log)}, "3.0"},
        {{add("10**400"), fn(decimal_log)}, "400.0"},
        {{add("4"), fn(square_root)}, "2.0"},
        {{add("2"), fn(square_root)}, "1.4142135624"},
        {{add("-1"), fn(square_root)}, "Erreur"},
        {{add("10**400"), fn(square_root)}, "Erreur"},
        {{fn(square_root)}, "0.0"},
        {{add("9"), fn(square_root), add("+1"), EQUALS}, "4.0"},
        {{add("3"), fn(square)}, "9"},
        {{add("2.5"), fn(square)}, "6.25"},
        {{add("1e200"), fn(square)}, "Erreur"},
        {{add("1e200*1e200"), EQUALS}, "inf"},
        {{add("10**2149"), fn(square)}, "1" + std::string(4298, '0')},
        {{add("10**2150"), fn(square)}, "Erreur"},
        {{add("4"), fn(reciprocal)}, "0.25"},
        {{add("3"), fn(reciprocal)}, "0.3333333333"},
        {{fn(reciprocal)}, "Erreur"},
        {{add("0"), fn(reciprocal)}, "Erreur"},
        {{add("10**400"), fn(reciprocal)}, "0.0"},
        {{add("5"), fn(factorial)}, "120"},
        {{add("5.7"), fn(factorial)}, "120"},
        {{add("-0.5"), fn(factorial)}, "1"},
        {{fn(factorial)}, "1"},
        {{add("0"), fn(factorial)}, "1"},
        {{add("-1"), fn(factorial)}, "Erreur"},
        {{add("20"), fn(factorial)}, "2432902008176640000"},
        {{add("1559"), fn(factorial)}, "Erreur"},
        {{add("pi"), EQUALS}, "3.1415926536"},
        {{add("e"), EQUALS}, "2.7182818285"},
        {{add("2*pi"), EQUALS}, "6.2831853072"},
        {{add("2pi"), EQUALS}, "Erreur"},
        {{add("2"), add("**"), add("10")}, "2**10"},
        {{add("2**10"), EQUALS}, "1024"},
        {{add("1e5"), EQUALS}, "100000.0"},
        {{add("pi"), BACK}, "p"},
        {{add("pi"), BACK, EQUALS}, "Erreur"},
        {{add("(2+3)*4"), PERCENT}, "0.2"},
        {{add("1/0"), EQUALS, fn(square_root)}, "0.0"},
    });
}

TEST(Engine, FactorialOf1558ShowsAll4300Digits) {
    CalculatorEngine engine;
    // Calls the operations directly, where the tables go through run().
    engine.add_text("1558");
    engine.apply_function(factorial);
    EXPECT_EQ(engine.display_var().size(), 4300);
    EXPECT_TRUE(engine.display_var().startsWith("242485840116987585698754931653"));
}

// What the expression and the memory hold after each row; the display is the
// expression's, or "0" for none.
TEST(Engine, ExpressionAndMemory) {
    // The memory is compared exactly, with no tolerance: the expected values must be the very
    // doubles the engine computes.
    struct StateRow {
        std::vector<Command> commands;
        std::string expression;
        double memory;
    };
    // In the first row 3 is stored before "/0" makes the expression fail: the error empties the
    // expression and spares the memory. In the fourth, 5 - 5 - 5 leaves -5. 2**60 is a power of
    // two, so its double is exact.
    const StateRow rows[] = {
        {{add("3"), M_PLUS, add("/0"), EQUALS}, "", 3.0},
        {{add("7*6"), EQUALS}, "42", 0.0},
        {{add("2**60"), M_PLUS}, "2**60", 1152921504606846976.0},
        {{add("5"), M_PLUS, M_MINUS, M_MINUS}, "5", -5.0},
        {{add("0.1+0.2"), M_PLUS, MR}, "0.30000000000000004", 0.1 + 0.2},
        {{add("1e308"), M_PLUS, M_PLUS}, "1e308", std::numeric_limits<double>::infinity()},
        {{add("4"), M_PLUS, MC}, "4", 0.0},
        {{add("pi"), BACK}, "p", 0.0},
    };
    for (const StateRow& row : rows) {
        SCOPED_TRACE(described(row.commands));
        CalculatorEngine engine;
        for (const Command& command : row.commands) engine.run(command);
        EXPECT_EQ(engine.expression(), row.expression);
        EXPECT_EQ(engine.memory_value(), row.memory);
    }
}

// The user's edit of a display shows but is never read; the next operation that
// sets the display replaces it, and those that do not leave it.
TEST(Engine, AnEditedDisplayIsShownButNeverRead) {
    // "12a" would fail if it were evaluated, so each outcome tells which text was used: "=" gives
    // "12", typing "3" gives "123" and backspace "1", all from the expression. M+ and MC do not
    // set the display, so the edit stays visible; the MR after M+ then shows that 12 was stored.
    const struct {
        std::vector<Command> after;
        std::string display;
    } rows[] = {
        {{EQUALS}, "12"},  {{add("3")}, "123"}, {{BACK}, "1"},          {{CLEAR}, "0"},
        {{M_PLUS}, "12a"}, {{MC}, "12a"},       {{M_PLUS, MR}, "12.0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(described(row.after));
        CalculatorEngine engine;
        engine.add_text("12");
        // Changes the display alone; the expression stays "12", as checked below.
        engine.edit_display(QStringLiteral("12a"));
        EXPECT_EQ(engine.display_var(), "12a");
        EXPECT_EQ(engine.expression(), "12");
        for (const Command& command : row.after) engine.run(command);
        EXPECT_EQ(engine.display_var().toStdString(), row.display);
    }
}

TEST(Engine, TellsEachChangeOfTheDisplayOnceAndEachResult) {
    CalculatorEngine engine;
    std::vector<QString> shown;
    std::vector<QString> said;
    // Connected to plain functions, the signals call them during the emission itself, so both
    // lists are complete as soon as run() returns, without an event loop.
    QObject::connect(&engine, &CalculatorEngine::display_changed,
                     [&](const QString& text) { shown.push_back(text); });
    QObject::connect(&engine, &CalculatorEngine::result_shown,
                     [&](const QString& text) { said.push_back(text); });
    engine.run(add("7"));
    engine.run(add("*6"));
    engine.run(EQUALS);
    engine.run(M_PLUS);  // no change
    // A recall counts as a result too: it is announced as well as displayed.
    engine.run(MR);      // "42.0"
    engine.run(CLEAR);
    engine.run(CLEAR);  // already "0"
    engine.run(add("1/0"));
    engine.run(EQUALS);
    // The failure before it emptied the expression, so "Erreur" is not announced a second time.
    engine.run(EQUALS);  // empty: nothing
    engine.run(add("7*6"));
    engine.run(EQUALS);
    engine.run(EQUALS);  // "42" again: a result, no change
    // Nine changes from thirteen commands: M+, the second C, the "=" after the error and the last
    // "=" leave the display as it was.
    EXPECT_EQ(shown,
              (std::vector<QString>{"7", "7*6", "42", "42.0", "0", "1/0", "Erreur", "7*6", "42"}));
    // Only "=" and MR announce here; typing and C change the display without a result. The
    // repeated "42" shows that a result is announced even when the display does not change.
    EXPECT_EQ(said, (std::vector<QString>{"42", "42.0", "Erreur", "42", "42"}));
}

}  // namespace
