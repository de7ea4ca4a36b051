/*
 * Tells Qt's font matcher which families to try, in list order, when FONT_MAIN or FONT_MONO is not
 * installed.
 */
#include <QFont>
#include <QStringList>

#include "app/palette.h"

// A second call changes nothing, since insertSubstitutions() skips a family that is already
// listed.
void install_font_fallbacks() {
    // Wine's Tahoma and Liberation are metric-compatible stand-ins; DejaVu is on every Debian.
    QFont::insertSubstitutions(QString::fromLatin1(FONT_MAIN),
                               {QStringLiteral("Wine Tahoma"), QStringLiteral("DejaVu Sans"),
                                QStringLiteral("Liberation Sans"), QStringLiteral("Verdana")});
    QFont::insertSubstitutions(QString::fromLatin1(FONT_MONO), {QStringLiteral("DejaVu Sans Mono"),
                                                                QStringLiteral("Liberation Mono"),
                                                                QStringLiteral("Noto Sans Mono")});
}
