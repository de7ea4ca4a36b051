// The entry field and the result label, set up alike on every panel that has one.
#pragma once

#include <QFont>
#include <QString>

class BoundText;
class QLabel;
class QLineEdit;
class QWidget;

// An entry field in `font`, bound to `text` with the length bound `max_length`
// (entry_bounds.h); `name` is what assistive tools announce it by.
QLineEdit* make_entry_field(QWidget* parent, const char* object_name, const QString& name,
                            const QFont& font, BoundText& text, int max_length);

// A result label in `font`: plain text in the result colour, bound to `text`, and
// selectable with the mouse and the keyboard while it holds one.
QLabel* make_result_label(QWidget* parent, const char* object_name, const QFont& font,
                          BoundText& text);
