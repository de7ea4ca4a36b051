// The window's one style sheet. Widgets pick their rules by object name and
// dynamic properties, so a colour change is a property change plus a repolish.
#pragma once

#include <QString>

class QWidget;

QString window_style_sheet();

// Gives a keypad key, not yet shown, its face colour. The window sheet styles the
// usual faces; a key of any other colour gets a small sheet of its own.
void set_key_face(QWidget* key, const char* colour);

// Whether the window sheet has a face rule for `colour` (the exact text, as the sheet matches it).
bool is_key_face(const char* colour);

// Sets a dynamic property and lets the style sheet re-match the widget.
void set_style_property(QWidget* widget, const char* name, const QVariant& value);
