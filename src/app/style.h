// The window's look: Qt's Windows style, whose bevels are the classic raised and
// sunken reliefs, coloured through palettes. There is no style sheet: under one,
// every widget of every panel, hidden ones included, is matched against its rules
// when it is built and again when the window is first shown, which made style
// sheets the largest cost of start-up.
#pragma once

#include <QPalette>
#include <initializer_list>
#include <utility>

class QPushButton;
class QWidget;

// Makes the Windows style the application's style. Idempotent; call it before
// building widgets, so that none is polished twice.
void install_style();

// The window's palette, which every widget inherits: BG faces, FG text, white
// entry fields, and the light and dark edges of the reliefs.
QPalette window_palette();

// Gives `widget` the colours `roles` (role, "#RRGGBB"), in place of any it was
// given before; its other roles come from its parent.
void set_colours(QWidget* widget,
                 std::initializer_list<std::pair<QPalette::ColorRole, const char*>> roles);

// Text colour of a label.
void set_text_colour(QWidget* label, const char* colour);

// A keypad key's face colour; its text is FG. The face lights up under the
// pointer and while pressed (KeyButton).
void set_key_face(QWidget* key, const char* colour);

// The action buttons ("Tracer", "Calculer la difference", "Convertir"): ACCENT
// face, white text, raised; pressed, the style's own sunken relief.
void set_action_face(QPushButton* button);
