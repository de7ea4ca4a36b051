// A keypad described as data: each key's row, label, action and face. The
// Standard and Scientific panels are two such tables over one engine.
#pragma once

#include "app/palette.h"

enum class KeyAction {
    append,    // appends `text`, or the label when `text` is null
    function,  // apply_function(text)
    clear,
    backspace,
    toggle_sign,
    calculate,
    percent,
    mem_clear,
    mem_recall,
    mem_add,
    mem_sub,
};

// Keys of a row are listed left to right; a key's column is the sum of the
// spans of the keys before it in its row.
struct KeyDef {
    int row;
    const char* label;
    KeyAction action = KeyAction::append;
    const char* face = BTN_BG;
    const char* text = nullptr;
    int colspan = 1;
};
