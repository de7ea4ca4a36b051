// Corrects an order of events. Qt 6.4 (Debian 12's Qt) tells assistive tools of the
// text a field selects on Tab before it tells of the focus.
// Can go once Qt tells of the focus first (a field reached with Tab says its text once).
#pragma once

class QLineEdit;

// Has `field`, reached with Tab, Shift+Tab or a shortcut, select its whole text
// once assistive tools have been told of its focus, not before as QLineEdit does:
// Orca 43 says every selection it is told of, so in Qt 6.4's order it says the
// text once as selected and once more with the field.
void select_after_focus(QLineEdit* field);
