#include "ui/fonts.h"

#include <QApplication>
#include <QStringList>

void install_fonts() {
    // Machines without the Windows families get the closest faces they have;
    // DejaVu comes with every Debian desktop and with our install script.
    QFont::insertSubstitutions(QString::fromLatin1(FONT_MAIN),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                                QStringLiteral("Verdana")});
    QFont::insertSubstitutions(QString::fromLatin1(FONT_MONO), {QStringLiteral("DejaVu Sans Mono"),
                                                                QStringLiteral("Liberation Mono"),
                                                                QStringLiteral("Noto Sans Mono")});
    // Widgets with no font of their own use the main family too; this also spares
    // start-up the lookup of the platform's default family, which nothing shows.
    QApplication::setFont(main_font(9));
}

QFont main_font(int points, bool bold) {
    return QFont(QString::fromLatin1(FONT_MAIN), points, bold ? QFont::Bold : QFont::Normal);
}

QFont mono_font(int points) {
    return QFont(QString::fromLatin1(FONT_MONO), points);
}
