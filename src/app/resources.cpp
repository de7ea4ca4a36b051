#include "app/resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QtEndian>
#include <optional>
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

namespace {

constexpr int MAX_ICON_IMAGES = 16;

// The images Qt's ICO reader finds in the file at `path`; nothing when any is damaged
// (no icon rather than part of one).
std::optional<std::vector<QImage>> read_by_qt(const QString& path) {
    const QuietRead quiet;
    // As a Windows icon only: guessing the format would load every image plugin.
    QImageReader reader(path, "ico");
    reader.setAutoDetectImageFormat(false);
    const int count = reader.imageCount();
    if (count < 1 || count > MAX_ICON_IMAGES) return std::nullopt;
    std::vector<QImage> images;
    for (int i = 0; i < count; ++i) {
        if (!reader.jumpToImage(i)) return std::nullopt;
        QImage image = reader.read();
        if (image.isNull()) return std::nullopt;
        images.push_back(std::move(image));
    }
    return images;
}

}  // namespace

std::optional<std::vector<QImage>> plain_icon_images(const QByteArray& file) {
    const auto* bytes = reinterpret_cast<const uchar*>(file.constData());
    const qsizetype size = file.size();
    const auto u16 = [bytes](qsizetype at) { return qFromLittleEndian<quint16>(bytes + at); };
    const auto u32 = [bytes](qsizetype at) { return qFromLittleEndian<quint32>(bytes + at); };
    if (size < 6 || u16(0) != 0 || u16(2) != 1) return std::nullopt;
    const int count = u16(4);
    if (count < 1 || count > MAX_ICON_IMAGES || size < 6 + 16 * qsizetype{count})
        return std::nullopt;
    constexpr qsizetype HEADER = 40;  // BITMAPINFOHEADER
    std::vector<QImage> images;
    for (int i = 0; i < count; ++i) {
        const qsizetype entry = 6 + 16 * qsizetype{i};
        const int width = bytes[entry] == 0 ? 256 : bytes[entry];
        const int height = bytes[entry + 1] == 0 ? 256 : bytes[entry + 1];
        const qsizetype at = u32(entry + 12);
        const qsizetype pixels = qsizetype{width} * height * 4;
        if (at > size || size - at < HEADER + pixels) return std::nullopt;
        // A 32-bit bitmap without compression, its colour rows then its mask's, from the
        // bottom up; anything else (a PNG image, a palette) is Qt's to read.
        if (u32(at) != HEADER || qint32(u32(at + 4)) != width ||
            qint32(u32(at + 8)) != 2 * height || u16(at + 12) != 1 || u16(at + 14) != 32 ||
            u32(at + 16) != 0)
            return std::nullopt;
        QImage image(width, height, QImage::Format_ARGB32);
        if (image.isNull()) return std::nullopt;
        bool transparent = true;
        for (int y = 0; y < height; ++y) {
            const uchar* row = bytes + at + HEADER + qsizetype{height - 1 - y} * width * 4;
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < width; ++x) {
                line[x] = qFromLittleEndian<quint32>(row + 4 * x);  // B, G, R, A: 0xAARRGGBB
                transparent = transparent && qAlpha(line[x]) == 0;
            }
        }
        // Without any alpha, the mask would say what shows: Qt's to read.
        if (transparent) return std::nullopt;
        images.push_back(std::move(image));
    }
    return images;
}

QIcon load_window_icon(const QString& path) {
    QFile file(path);
    // An icon file holds at most a few sizes up to 256 px: ours weighs under 400 KiB.
    // A bigger one is no icon of ours, and reading every image of a huge one could
    // take far more memory than the allocation limit of each image allows.
    constexpr qint64 MAX_ICON_BYTES = 4 << 20;
    if (!QFileInfo(path).isFile() || file.size() > MAX_ICON_BYTES) return {};
    if (!file.open(QIODevice::ReadOnly)) return {};
    std::optional<std::vector<QImage>> images = plain_icon_images(file.read(MAX_ICON_BYTES));
    if (!images) images = read_by_qt(path);
    if (!images) return {};
    // Kept in their own format: the window system takes icons unpremultiplied (X11's
    // _NET_WM_ICON), and converting each size there at every show costs start-up.
    QIcon icon;
    for (const QImage& image : *images)
        icon.addPixmap(QPixmap::fromImage(image, Qt::NoFormatConversion));
    return icon;
}
