// The window's look: Qt's Windows style, whose bevels are the classic raised and
// sunken reliefs, coloured through palettes. There is no style sheet: under one,
// every widget of every panel, hidden ones included, would be matched against its
// rules when it is built and again when the window is first shown.
#pragma once

#include <QColor>
#include <QPalette>
#include <QRgb>
#include <initializer_list>
#include <utility>

class QPushButton;
class QWidget;

// Makes the Windows style the application's style, with a focus rectangle that
// stands out on every face (focus_colour). Idempotent; call it before building
// widgets, so that none is polished twice.
void install_style();

// The contrast ratio of two opaque colours, from 1 (the same) to 21 (black and
// white), as accessibility guidelines measure it from their relative luminance.
double contrast_ratio(const QColor& a, const QColor& b);

// The colour the keyboard focus rectangle is drawn in on `face`: black or white,
// whichever contrasts more. One of the two always reaches 4.5:1, so the focus
// shows on ACCENT faces as well as on light ones.
QColor focus_colour(const QColor& face);

// The window's palette, which every widget inherits: BG faces, FG text, white
// entry fields, and the light and dark edges of the reliefs.
QPalette window_palette();

// Gives `widget` the colours `roles` (role, palette colour), in place of any it was
// given before; its other roles come from its parent.
void set_colours(QWidget* widget,
                 std::initializer_list<std::pair<QPalette::ColorRole, QRgb>> roles);

// Text colour of a label.
void set_text_colour(QWidget* label, QRgb colour);

// A keypad key's face colour; its text is FG. The face lights up under the
// pointer and while pressed (KeyButton).
void set_key_face(QWidget* key, QRgb colour);

// The action buttons ("Tracer", "Calculer la difference", "Convertir"): ACCENT
// face, white text, raised; pressed, the style's own sunken relief.
void set_action_face(QPushButton* button);
