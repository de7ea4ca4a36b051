#include "app/style.h"

#include <QStyle>
#include <QVariant>
#include <QWidget>
#include <cstring>

#include "app/palette.h"

namespace {

// Light and dark edges of the raised and sunken reliefs (top/left first).
constexpr char RAISED_EDGES[] = "#FFFFFF #808080 #808080 #FFFFFF";
constexpr char SUNKEN_EDGES[] = "#808080 #FFFFFF #FFFFFF #808080";

// Key faces the window sheet has rules for; other colours bring their own (set_key_face).
constexpr const char* KEY_FACES[] = {BTN_BG, MEMORY_FACE, OPERATOR_FACE, ACCENT, DANGER};

}  // namespace

QString window_style_sheet() {
    QString sheet = QStringLiteral(R"(
Orvanti { background: %BG%; }
QFrame#sidebar { background: %BG_SIDEBAR%; border: 2px ridge #A0A0A0; }
QFrame#sidebar_spacer { background: %BG_SIDEBAR%; border: none; }
QLabel#sidebar_heading { background: %BG_SIDEBAR%; color: #0A246A; }
QPushButton#sidebar_item {
    background: %BG_SIDEBAR%; color: %FG%; text-align: left;
    border: 1px solid transparent; padding: 5px 10px; margin: 1px 4px;
}
QPushButton#sidebar_item[look="hover"] { background: %BTN_HOVER%; }
QPushButton#sidebar_item[look="current"] {
    background: %ACCENT%; color: #FFFFFF; border-style: outset; border-color: %RAISED%;
}
QPushButton#sidebar_item:pressed {
    background: %BTN_HOVER%; color: %FG%; border-style: inset; border-color: %SUNKEN%;
}
QFrame#content { background: %BG%; border: 2px inset; border-color: %SUNKEN%; }
QFrame#panel, QFrame#keypad { background: %BG%; border: none; }
QLineEdit#display {
    background: %BG_ENTRY%; color: %FG%; border: 2px inset; border-color: %SUNKEN%;
    padding: 8px 0px;
}
QPushButton[face] {
    color: %FG%; border: 2px outset; border-color: %RAISED%; padding: 1px;
}
%FACES%
QPushButton[face]:hover { background: %BTN_HOVER%; }
QPushButton[face]:pressed {
    background: %BTN_HOVER%; border-style: inset; border-color: %SUNKEN%;
}
QLineEdit#graph_entry, QLineEdit#prog_entry, QLineEdit#date_entry, QLineEdit#convert_amount {
    background: %BG_ENTRY%; color: %FG%; border: 2px inset; border-color: %SUNKEN%; padding: 1px;
}
/* The action buttons: "Tracer", "Calculer la difference", "Convertir". */
QPushButton#graph_plot, QPushButton#date_button, QPushButton#convert_button {
    background: %ACCENT%; color: #FFFFFF; border: 2px outset; border-color: %RAISED%; padding: 1px;
}
QPushButton#graph_plot { padding: 3px 8px; }
QPushButton#graph_plot:pressed, QPushButton#date_button:pressed,
QPushButton#convert_button:pressed { border-style: inset; border-color: %SUNKEN%; }
QLabel#convert_label { color: %FG%; }
QLabel#prog_heading { color: #aaaaaa; }
QLabel#prog_value, QLabel#date_result, QLabel#convert_result { color: #0A6E0A; }
QLabel#convert_note { color: #888888; }
QLabel#about_name, QLabel#about_modes { color: %FG%; }
QLabel#about_copyright { color: #555555; }
QScrollArea#prog_value_area, QScrollArea#prog_value_area > QWidget > QLabel { background: transparent; }
)");
    QString faces;
    for (const char* face : KEY_FACES)
        faces += QStringLiteral("QPushButton[face=\"%1\"] { background: %1; }\n")
                     .arg(QLatin1String(face));
    sheet.replace(QLatin1String("%FACES%"), faces);
    const std::pair<const char*, const char*> names[] = {
        {"%BG%", BG},
        {"%BG_SIDEBAR%", BG_SIDEBAR},
        {"%BG_ENTRY%", BG_ENTRY},
        {"%FG%", FG},
        {"%ACCENT%", ACCENT},
        {"%BTN_HOVER%", BTN_HOVER},
        {"%RAISED%", RAISED_EDGES},
        {"%SUNKEN%", SUNKEN_EDGES},
    };
    for (const auto& [name, value] : names)
        sheet.replace(QLatin1String(name), QLatin1String(value));
    return sheet;
}

bool is_key_face(const char* colour) {
    for (const char* face : KEY_FACES)
        if (std::strcmp(face, colour) == 0) return true;
    return false;
}

void set_key_face(QWidget* key, const char* colour) {
    key->setProperty("face", QString::fromLatin1(colour));
    if (is_key_face(colour)) return;
    // A widget's own sheet wins over the window's whatever the selectors, so it
    // repeats the hover and pressed faces; border and text still come from the window.
    key->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; }\n"
                       "QPushButton:hover, QPushButton:pressed { background: %2; }")
            .arg(QLatin1String(colour), QLatin1String(BTN_HOVER)));
}

void set_style_property(QWidget* widget, const char* name, const QVariant& value) {
    widget->setProperty(name, value);
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}
