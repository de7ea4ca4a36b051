// Qt's own texts (the entries' context menus, the toolkit's dialogs) in French,
// from the catalogue Qt ships for its base modules.
#pragma once

#include <QString>

// Installs Qt's French catalogue (qtbase_fr.qm in `directory`) on the application,
// once: later calls find it installed. Without a readable catalogue nothing is
// installed and Qt keeps its English texts. Returns whether the French texts are
// installed. Call it before building widgets, which read their texts when made.
bool install_translations(const QString& directory);

// The same, from the directory where this Qt keeps its catalogues (on Windows, the
// program's own resources).
bool install_translations();
