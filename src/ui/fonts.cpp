#include "ui/fonts.h"

#include <QApplication>
#include <QStringList>

#ifdef ORVANTI_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace {

// The installed families nearest in width to each Windows family, nearest first,
// measured on the same texts at 10 pt, regular and bold (Wine's metric-compatible
// Tahoma standing in for Tahoma): DejaVu Sans Condensed is within 3% of Tahoma
// in both weights, Liberation Sans within 2% in regular but 4-10% narrower in
// bold, DejaVu Sans 10-14% wider. Consolas is 0.55 em per character; DejaVu Sans
// Mono (0.60 em, the one the package installs), Liberation Mono (0.60) and Noto
// Sans Mono (0.60) all lie 9-10% wider.
const QStringList MAIN_NEAREST = {QStringLiteral("DejaVu Sans Condensed"),
                                  QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                                  QStringLiteral("Verdana")};
const QStringList MONO_NEAREST = {QStringLiteral("DejaVu Sans Mono"),
                                  QStringLiteral("Liberation Mono"),
                                  QStringLiteral("Noto Sans Mono")};

#ifdef ORVANTI_FONTCONFIG
// The family fontconfig picks for `family`, as fc-match does.
QString fontconfig_match(const char* family) {
    FcPattern* pattern = FcPatternCreate();
    if (pattern == nullptr) return {};
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    QString name;
    FcChar8* found = nullptr;
    if (match != nullptr && FcPatternGetString(match, FC_FAMILY, 0, &found) == FcResultMatch)
        name = QString::fromUtf8(reinterpret_cast<const char*>(found));
    if (match != nullptr) FcPatternDestroy(match);
    return name;
}
#endif

// The user's own choice for `family`, when their fontconfig settings make one: an
// alias gives another font than the generic family `generic` would. Without one,
// fontconfig only falls back to that generic family's font, whose widths are not
// the nearest ones.
QString users_alias(const char* family, const char* generic) {
#ifdef ORVANTI_FONTCONFIG
    const QString chosen = fontconfig_match(family);
    if (!chosen.isEmpty() && chosen != fontconfig_match(generic)) return chosen;
#else
    (void)family;
    (void)generic;
#endif
    return {};
}

// Qt tries the substitutes of a family it lacks in order, before fontconfig's own
// fallbacks: the user's alias first, then ours.
void substitute(const char* family, const char* generic, const QStringList& nearest) {
    QStringList substitutes = nearest;
    const QString alias = users_alias(family, generic);
    if (!alias.isEmpty()) substitutes.prepend(alias);
    QFont::insertSubstitutions(QString::fromLatin1(family), substitutes);
}

}  // namespace

void install_fonts() {
    static bool substituted = false;
    if (!substituted) {
        substitute(FONT_MAIN, "sans-serif", MAIN_NEAREST);
        substitute(FONT_MONO, "monospace", MONO_NEAREST);
        substituted = true;
    }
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
