#include "about/about_panel.h"

#include <QBoxLayout>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <utility>

#include "about/about_photo.h"
#include "ui/app_info.h"
#include "ui/fields.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/style.h"
#include "ui/value_label.h"

namespace {

QLabel* make_text(QWidget* parent, const char* name, const QString& text, int points, bool bold,
                  QRgb colour) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    set_text_colour(label, colour);
    label->setTextFormat(Qt::PlainText);
    // A Tab stop, so that a screen reader reaches each line after the sidebar and
    // the name or the modes can be copied, with the keyboard as with the mouse;
    // made so before its text and font, which would otherwise be laid out twice.
    make_value_selectable(label);
    label->setText(text);
    hold_font_until_shown(label);
    label->setFont(main_font(points, bold));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

}  // namespace

AboutPanel* AboutPanel::_build_settings_frame(const QString& photo_file, QWidget* parent) {
    // Read once, here: the full-size image is dropped as soon as it is scaled.
    return new AboutPanel(QPixmap::fromImage(load_about_photo(photo_file)), parent);
}

AboutPanel::AboutPanel(QPixmap photo, QWidget* parent)
    : Panel(parent), about_photo(std::move(photo)) {
    auto* rows = tight_layout<QVBoxLayout>(this);

    auto* top = new QFrame(this);
    top->setObjectName(QStringLiteral("about_top"));
    auto* across = tight_layout<QHBoxLayout>(top);
    rows->addWidget(top);

    if (!about_photo.isNull()) {
        auto* picture = photo_label = new QLabel(top);
        picture->setObjectName(QStringLiteral("about_photo"));
        picture->setPixmap(about_photo);
        // A 2 px groove: Qt draws a sunken box one pixel wide as a groove.
        picture->setFrameStyle(QFrame::Box | QFrame::Sunken);
        picture->setLineWidth(1);
        picture->setMidLineWidth(0);
        picture->setPalette(QPalette(QColor(BG)));
        // An image has no text to announce: it gets a name.
        picture->setAccessibleName(QStringLiteral("Photo de l'auteur"));
        across->addWidget(picture, 0, Qt::AlignVCenter);
        across->addSpacing(14);
    }

    auto* column = new QFrame(top);
    column->setObjectName(QStringLiteral("about_text"));
    auto* lines = tight_layout<QVBoxLayout>(column);
    name_label = make_text(column, "about_name", QString::fromUtf8(APP_NAME), 16, true, FG);
    lines->addWidget(name_label);
    lines->addSpacing(4);
    copyright_label = make_text(column, "about_copyright", QString::fromUtf8(APP_COPYRIGHT), 10,
                                false, COPYRIGHT_FG);
    // Said with its accent, and with a sign where the screen has "(c)", which a screen
    // reader would spell out.
    copyright_label->setAccessibleName(QString::fromUtf8(APP_COPYRIGHT_SPOKEN));
    lines->addWidget(copyright_label);
    // The photo keeps its full size: when the row is too narrow for both, the text
    // column yields and is cut at the window's edge, like any too-long text.
    column->setMinimumWidth(1);
    across->addWidget(column, 0, Qt::AlignTop);
    across->addStretch(1);

    rows->addSpacing(16);
    QLabel* modes = modes_label =
        make_text(this, "about_modes", QString::fromUtf8(ABOUT_MODES_TEXT), 10, false, FG);
    // The first line is wider than the content area of a window at its usual size:
    // wrapped, it stays readable instead of being cut off.
    modes->setWordWrap(true);
    rows->addWidget(modes);
    rows->addStretch(1);
}
