#include "ui/style.h"

#include <QApplication>
#include <QColor>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "ui/palette.h"

namespace {

using Roles = std::initializer_list<std::pair<QPalette::ColorRole, QRgb>>;

// `palette` with the colours `roles` set (and so marked as its own).
QPalette with_colours(QPalette palette, Roles roles) {
    for (const auto& [role, colour] : roles) palette.setColor(role, QColor(colour));
    return palette;
}

// Relative luminance of an sRGB colour, 0 for black to 1 for white.
double luminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

constexpr char STYLE_NAME[] = "orvanti";

// The Windows style, whose dotted focus rectangle is the inverse of the face:
// on ACCENT that is a dull orange that hardly shows. Ours keeps the dots and
// the rule of showing them only once the keyboard has moved the focus, in
// focus_colour() of the face.
class WindowsFocusStyle : public QProxyStyle {
public:
    WindowsFocusStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {
        setObjectName(QLatin1String(STYLE_NAME));
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option);
        if (element != PE_FrameFocusRect || focus == nullptr) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        if (!(focus->state & State_KeyboardFocusChange) &&
            !proxy()->styleHint(SH_UnderlineShortcut, option, widget))
            return;
        // The face under the rectangle: the one the caller names, else the one the
        // widget is painted with (a key's option carries its hover face).
        const QColor face = focus->backgroundColor.isValid()
                                ? focus->backgroundColor
                                : focus->palette.color(widget != nullptr ? widget->backgroundRole()
                                                                         : QPalette::Button);
        const QRect r = focus->rect;
        painter->save();
        painter->setBackgroundMode(Qt::TransparentMode);
        painter->setBrush(QBrush(focus_colour(face), Qt::Dense4Pattern));
        painter->setBrushOrigin(r.topLeft());
        painter->setPen(Qt::NoPen);
        painter->drawRect(r.left(), r.top(), r.width(), 1);
        painter->drawRect(r.left(), r.bottom(), r.width(), 1);
        painter->drawRect(r.left(), r.top(), 1, r.height());
        painter->drawRect(r.right(), r.top(), 1, r.height());
        painter->restore();
    }
};

}  // namespace

void install_style() {
    if (QApplication::style()->objectName() == QLatin1String(STYLE_NAME)) return;
    QApplication::setStyle(new WindowsFocusStyle);
}

double contrast_ratio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor focus_colour(const QColor& face) {
    const QColor black{FG};
    const QColor white{WHITE};
    return contrast_ratio(black, face) >= contrast_ratio(white, face) ? black : white;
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

void set_text_colour(QWidget* label, QRgb colour) {
    set_colours(label, {{QPalette::WindowText, colour}});
}

void set_key_face(QWidget* key, QRgb colour) {
    set_colours(key, {{QPalette::Button, colour}, {QPalette::ButtonText, FG}});
}

void set_action_face(QPushButton* button) {
    set_colours(button, {{QPalette::Button, ACCENT}, {QPalette::ButtonText, WHITE}});
}
