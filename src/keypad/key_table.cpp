#include "keypad/key_table.h"

#include <Qt>

std::optional<engine::Command> typed_command(const QString& typed, int key) {
    using engine::Operation;
    // The character alone decides, whatever the key: the numeric keypad types the same.
    if (typed.size() == 1 && typed[0].unicode() < 128) {
        const std::size_t at = TYPED_CHARACTERS.find(static_cast<char>(typed[0].unicode()));
        if (at != std::string_view::npos)
            return engine::Command{Operation::add_text, TYPED_CHARACTERS.substr(at, 1)};
    }
    switch (key) {
        case Qt::Key_Return:
            return engine::Command{Operation::calculate};
        case Qt::Key_Backspace:
            return engine::Command{Operation::backspace};
        case Qt::Key_Escape:
            return engine::Command{Operation::clear_all};
        default:
            return std::nullopt;  // letters, "=", "%", space, Delete, modifiers, arrows
    }
}
