// What a key typed on the keyboard asks of the engine, without widgets: the
// character it types decides, else its name, and every other key is nothing.
#include <gtest/gtest.h>

#include <QString>
#include <Qt>
#include <optional>
#include <string>
#include <string_view>

#include "keypad/key_table.h"

namespace {

using enum engine::Operation;

struct TypedCase {
    const char* typed;  // the key's text, UTF-8
    int key;
    std::optional<engine::Operation> operation;  // none: the key is ignored
    std::string_view appended = {};
};

TEST(TypedKeys, CharacterFirstThenReturnBackSpaceAndEscape) {
    const TypedCase cases[] = {
        {"7", Qt::Key_7, add_text, "7"},
        {"0", Qt::Key_0, add_text, "0"},
        {"9", Qt::Key_9, add_text, "9"},
        {".", Qt::Key_Period, add_text, "."},
        {"+", Qt::Key_Plus, add_text, "+"},
        {"-", Qt::Key_Minus, add_text, "-"},
        {"*", Qt::Key_Asterisk, add_text, "*"},
        {"/", Qt::Key_Slash, add_text, "/"},
        {"(", Qt::Key_ParenLeft, add_text, "("},
        {")", Qt::Key_ParenRight, add_text, ")"},
        // The character decides, whatever the key: the numeric keypad, or any other.
        {"8", Qt::Key_unknown, add_text, "8"},
        {"5", Qt::Key_Return, add_text, "5"},
        {"\r", Qt::Key_Return, calculate},
        {"", Qt::Key_Return, calculate},
        {"\b", Qt::Key_Backspace, backspace},
        {"\x1b", Qt::Key_Escape, clear_all},
        // Ignored: the keypad's Enter, "=", "%", "^", ",", space, letters, Delete,
        // keys that type nothing, a character outside ASCII and two characters.
        {"\r", Qt::Key_Enter, std::nullopt},
        {"=", Qt::Key_Equal, std::nullopt},
        {"%", Qt::Key_Percent, std::nullopt},
        {"^", Qt::Key_AsciiCircum, std::nullopt},
        {",", Qt::Key_Comma, std::nullopt},
        {" ", Qt::Key_Space, std::nullopt},
        {"e", Qt::Key_E, std::nullopt},
        {"p", Qt::Key_P, std::nullopt},
        {"\x7f", Qt::Key_Delete, std::nullopt},
        {"", Qt::Key_Shift, std::nullopt},
        {"", Qt::Key_Left, std::nullopt},
        {"", Qt::Key_F1, std::nullopt},
        {"\t", Qt::Key_Tab, std::nullopt},
        {"\xd9\xa5", Qt::Key_unknown, std::nullopt},  // the Arabic-Indic digit five
        {"12", Qt::Key_unknown, std::nullopt},
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.typed + "\" key " + std::to_string(c.key));
        const std::optional<engine::Command> command =
            typed_command(QString::fromUtf8(c.typed), c.key);
        ASSERT_EQ(command.has_value(), c.operation.has_value());
        if (!command) continue;
        EXPECT_EQ(command->operation, *c.operation);
        EXPECT_EQ(command->text, c.appended);
    }
}

// Exactly the characters the Standard panel's append keys type, each appending itself.
TEST(TypedKeys, TheSeventeenCharactersOfTheAppendKeys) {
    for (char c = 1; c < 127; ++c) {
        SCOPED_TRACE(std::string(1, c));
        const std::optional<engine::Command> command =
            typed_command(QString(QChar(c)), Qt::Key_unknown);
        const bool appends =
            std::string_view("0123456789.+-*/()").find(c) != std::string_view::npos;
        ASSERT_EQ(command.has_value(), appends);
        if (!command) continue;
        EXPECT_EQ(command->operation, add_text);
        EXPECT_EQ(command->text, std::string_view(&c, 1));
    }
}

}  // namespace
