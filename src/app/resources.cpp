#include "app/resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString resource_dir_for(const QString& executable_dir) {
    const QDir installed(executable_dir + QStringLiteral("/../share/orvanti"));
    if (installed.exists()) return installed.absolutePath();
    return QDir(executable_dir).absolutePath();
}

QString resource_path(const QString& name) {
    return QDir(resource_dir_for(QCoreApplication::applicationDirPath())).filePath(name);
}
