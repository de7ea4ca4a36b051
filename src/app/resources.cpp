#include "app/resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <vector>

#include "ui/quiet_read.h"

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

QIcon load_window_icon(const QString& path) {
    const QFileInfo file(path);
    if (!file.isFile()) return {};
    // An icon file holds at most a few sizes up to 256 px: ours weighs under 400 KiB.
    // A bigger one is no icon of ours, and reading every image of a huge one could
    // take far more memory than the allocation limit of each image allows.
    constexpr qint64 MAX_ICON_BYTES = 4 << 20;
    constexpr int MAX_ICON_IMAGES = 16;
    if (file.size() > MAX_ICON_BYTES) return {};
    const QuietRead quiet;
    // As a Windows icon only: guessing the format would load every image plugin.
    QImageReader reader(path, "ico");
    reader.setAutoDetectImageFormat(false);
    const int count = reader.imageCount();
    if (count < 1 || count > MAX_ICON_IMAGES) return {};
    std::vector<QImage> images;
    for (int i = 0; i < count; ++i) {
        // One damaged image is a damaged file: no icon rather than part of one.
        if (!reader.jumpToImage(i)) return {};
        QImage image = reader.read();
        if (image.isNull()) return {};
        images.push_back(std::move(image));
    }
    QIcon icon;
    for (const QImage& image : images) icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}
