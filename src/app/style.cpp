#include "app/style.h"

#include <QApplication>
#include <QColor>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include "app/palette.h"

namespace {

using Roles = std::initializer_list<std::pair<QPalette::ColorRole, const char*>>;

// `palette` with the colours `roles` set (and so marked as its own).
QPalette with_colours(QPalette palette, Roles roles) {
    for (const auto& [role, colour] : roles) palette.setColor(role, QColor(QLatin1String(colour)));
    return palette;
}

}  // namespace

void install_style() {
    if (QApplication::style()->name() == QLatin1String("windows")) return;
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
}

QPalette window_palette() {
    return with_colours(QApplication::palette(),
                        {
                            {QPalette::Window, BG},
                            {QPalette::WindowText, FG},
                            {QPalette::Base, BG_ENTRY},
                            {QPalette::Text, FG},
                            {QPalette::Button, BTN_BG},
                            {QPalette::ButtonText, FG},
                            // The edges of the Windows reliefs, outer and inner, lit and shaded.
                            {QPalette::Light, EDGE_LIGHT},
                            {QPalette::Midlight, BG},
                            {QPalette::Mid, EDGE_MID},
                            {QPalette::Dark, EDGE_DARK},
                            {QPalette::Shadow, EDGE_SHADOW},
                        });
}

void set_colours(QWidget* widget, Roles roles) {
    // From an empty palette: only `roles` are the widget's own, the others stay inherited.
    widget->setPalette(with_colours(QPalette(), roles));
}

void set_text_colour(QWidget* label, const char* colour) {
    set_colours(label, {{QPalette::WindowText, colour}});
}

void set_key_face(QWidget* key, const char* colour) {
    set_colours(key, {{QPalette::Button, colour}, {QPalette::ButtonText, FG}});
}

void set_action_face(QPushButton* button) {
    set_colours(button, {{QPalette::Button, ACCENT}, {QPalette::ButtonText, WHITE}});
}
