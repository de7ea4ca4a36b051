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
// bold, DejaVu Sans 10-14% wider; Verdana, Tahoma's wider sibling, comes last.
// Consolas is 0.55 em per character; DejaVu Sans Mono (0.60 em, the one the
// package installs), Liberation Mono (0.60) and Noto Sans Mono (0.60) all lie
// 9-10% wider.
const QStringList MAIN_NEAREST = {QStringLiteral("DejaVu Sans Condensed"),
                                  QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                                  QStringLiteral("Verdana")};
const QStringList MONO_NEAREST = {QStringLiteral("DejaVu Sans Mono"),
                                  QStringLiteral("Liberation Mono"),
                                  QStringLiteral("Noto Sans Mono")};

#ifdef ORVANTI_FONTCONFIG
// The families fontconfig's rules put in a request for `family`, in order, as
// fc-match would try them. No font is matched, but every rule runs: about a fifth
// of a millisecond a call.
QStringList fontconfig_families(const char* family) {
    QStringList families;
    FcPattern* pattern = FcPatternCreate();
    if (pattern == nullptr) return families;
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    if (FcConfigSubstitute(nullptr, pattern, FcMatchPattern)) {
        FcChar8* name = nullptr;
        for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &name) == FcResultMatch; ++i)
            families.append(QString::fromUtf8(reinterpret_cast<const char*>(name)));
    }
    FcPatternDestroy(pattern);
    return families;
}

// Whether fontconfig has read a configuration beyond the system's own rules: the
// user's (~/.config/fontconfig) or the machine's local.conf. Without one there is no
// alias of theirs, and the lookups below, costly at every start, are spared.
bool has_own_configuration() {
    FcStrList* files = FcConfigGetConfigFiles(nullptr);
    if (files == nullptr) return false;
    QString system_dir;  // the directory of fonts.conf, read first
    bool own = false;
    for (FcChar8* name = FcStrListNext(files); name != nullptr && !own;
         name = FcStrListNext(files)) {
        const QString file = QString::fromUtf8(reinterpret_cast<const char*>(name));
        if (system_dir.isEmpty())
            system_dir = file.left(file.lastIndexOf(QLatin1Char('/')) + 1);
        else
            own = !file.startsWith(system_dir) || file.endsWith(QLatin1String("/local.conf"));
    }
    FcStrListDone(files);
    return own;
}
#endif

// The user's own choices for `family`, from their fontconfig aliases: what their
// rules put before it, and after it ahead of the fonts of the generic family
// `generic`, to which fontconfig's own rules send it. Without an alias, the fonts
// of `generic` follow it at once, and their widths are not the nearest ones.
QStringList users_aliases(const char* family, const char* generic) {
    QStringList aliases;
#ifdef ORVANTI_FONTCONFIG
    static const bool own_configuration = has_own_configuration();
    if (!own_configuration) return aliases;
    const QStringList requested = fontconfig_families(family);
    const QStringList defaults = fontconfig_families(generic);
    const QString own = QString::fromLatin1(family);
    const qsizetype at = requested.indexOf(own);
    if (at < 0 || defaults.isEmpty()) return aliases;
    aliases = requested.mid(0, at);
    for (qsizetype i = at + 1; i < requested.size() && requested[i] != defaults.first(); ++i)
        if (requested[i] != own) aliases.append(requested[i]);
#else
    (void)family;
    (void)generic;
#endif
    return aliases;
}

// Qt tries the substitutes of a family it lacks in order, before fontconfig's own
// fallbacks: the user's alias first, then ours.
void substitute(const char* family, const char* generic, const QStringList& nearest) {
    QFont::insertSubstitutions(QString::fromLatin1(family),
                               users_aliases(family, generic) + nearest);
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
