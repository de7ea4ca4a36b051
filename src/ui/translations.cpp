#include "ui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Names the installed translator, so that later windows find it rather than
// loading the catalogue again.
constexpr char TRANSLATOR_NAME[] = "orvanti_qtbase_fr";

}  // namespace

bool install_translations(const QString& directory) {
    QCoreApplication* app = QCoreApplication::instance();
    if (app->findChild<QTranslator*>(QLatin1String(TRANSLATOR_NAME), Qt::FindDirectChildrenOnly))
        return true;
    auto* translator = new QTranslator(app);
    translator->setObjectName(QLatin1String(TRANSLATOR_NAME));
    // One file, mapped rather than read: cheap enough for every start-up.
    if (!translator->load(QStringLiteral("qtbase_fr.qm"), directory) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

bool install_translations() {
#ifdef ORVANTI_TRANSLATIONS_DIR  // built in, where Qt has no directory of catalogues
    return install_translations(QStringLiteral(ORVANTI_TRANSLATIONS_DIR));
#else
    return install_translations(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
#endif
}
