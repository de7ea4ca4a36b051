// Labels that show a value (a result, a programmer row): the user can select and
// copy it with the keyboard as well as with the mouse.
#pragma once

class BoundText;
class QLabel;

// Makes `label` selectable with the mouse and the keyboard, and a Tab stop: once
// there, Shift with the arrows or Ctrl+A selects, Ctrl+C copies.
void make_value_selectable(QLabel* label);

// The same for a label bound to `text`, which Tab passes by while the text is
// empty: a stop there would announce nothing.
void make_value_selectable(QLabel* label, BoundText& text);
