// The entry field and the result label, set up alike on every panel that has one.
#pragma once

#include <QFont>
#include <QString>
#include <QStringView>
#include <QWidget>
#include <functional>

class BoundText;
class QLabel;
class QLineEdit;

// A `Box` layout (QVBoxLayout, QHBoxLayout) on `widget` with neither margins nor
// spacing: each widget in it brings its own space.
template <typename Box>
Box* tight_layout(QWidget* widget) {
    auto* box = new Box(widget);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    return box;
}

// Holds `widget`'s font changes back until it is first shown, or its panel is
// (release_held_fonts), and then hands it its font; font() is right throughout. A
// field, or a selectable label with a text, lays its text out again at each font
// change, and the first layout in a font loads that font's engine, which building
// a hidden panel would otherwise pay for fonts nothing shows yet. Call it before
// setFont, and make a label selectable and give it its text before that: Qt lays
// a label's text out in the font the label has when it becomes selectable. A
// field's size hints come from font(); a label's come from that layout, so a
// label is held only inside a panel.
void hold_font_until_shown(QWidget* widget);

// Hands the widgets under `root` the fonts held back for them, before a layout
// measures them.
void release_held_fonts(QWidget* root);

// Whether `widget`'s font is still held back: measuring it now would load it.
bool font_held(const QWidget* widget);

// Runs `measure` once `widget` has its font: at once when none is held, else
// right after it is handed over, still before a layout measures the widget. For
// sizes taken from the font's metrics, which would load the font.
void when_font_released(QWidget* widget, std::function<void()> measure);

// A caption over an entry field, in the panels' caption font.
QLabel* make_caption(QWidget* parent, const QString& text);

// An entry field in `font`, bound to `text` with the length bound `max_length`
// (entry_bounds.h); `name` is what assistive tools announce it by.
QLineEdit* make_entry_field(QWidget* parent, const char* object_name, const QString& name,
                            const QFont& font, BoundText& text, int max_length);

// A result label in `font`: plain text in the result colour, bound to `text`, and
// selectable with the mouse and the keyboard while it holds one. Assistive tools
// get its text as `spoken` says it (text/spoken_text.h), which the screen does not show.
QLabel* make_result_label(QWidget* parent, const char* object_name, const QFont& font,
                          BoundText& text, QString (*spoken)(QStringView));
