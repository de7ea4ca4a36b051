#include "app/resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// The install rules decide where the data directory goes (CMAKE_INSTALL_DATADIR);
// the build passes that place in, so the two can never disagree.
#ifndef ORVANTI_DATA_FROM_BIN
#error "ORVANTI_DATA_FROM_BIN must name the installed data directory (see src/CMakeLists.txt)"
#endif

QString installed_data_dir() {
    return QStringLiteral(ORVANTI_DATA_FROM_BIN);
}

QString resource_dir_for(const QString& executable_dir) {
    const QDir program(executable_dir);
    const QFileInfo installed(program.filePath(installed_data_dir()));
    if (installed.isDir()) return QDir::cleanPath(installed.absoluteFilePath());
    return QDir::cleanPath(program.absolutePath());
}

QString resource_path(const QString& name) {
    return QDir(resource_dir_for(QCoreApplication::applicationDirPath())).filePath(name);
}
