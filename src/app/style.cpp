#include "app/style.h"

#include <QApplication>
#include <QColor>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include "app/palette.h"

void install_style() {
    if (QApplication::style()->name() == QLatin1String("windows")) return;
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
}

QPalette window_palette() {
    QPalette palette = QApplication::palette();
    const std::pair<QPalette::ColorRole, const char*> roles[] = {
        {QPalette::Window, BG},          {QPalette::WindowText, FG},
        {QPalette::Base, BG_ENTRY},      {QPalette::Text, FG},
        {QPalette::Button, BTN_BG},      {QPalette::ButtonText, FG},
        // The edges of the Windows reliefs, outer and inner, lit and shaded.
        {QPalette::Light, EDGE_LIGHT},   {QPalette::Midlight, BG},
        {QPalette::Mid, EDGE_MID},       {QPalette::Dark, EDGE_DARK},
        {QPalette::Shadow, EDGE_SHADOW},
    };
    for (const auto& [role, colour] : roles) palette.setColor(role, QColor(QLatin1String(colour)));
    return palette;
}

void set_colours(QWidget* widget,
                 std::initializer_list<std::pair<QPalette::ColorRole, const char*>> roles) {
    QPalette palette;  // no role of its own yet: the others stay inherited
    for (const auto& [role, colour] : roles) palette.setColor(role, QColor(QLatin1String(colour)));
    widget->setPalette(palette);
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
