// The icon and the photo files: ours load whole, and a damaged, empty, foreign or
// over-large one is skipped without a word on standard output or error, nor to
// Qt's message handler (which may send it to the journal).
#include <gtest/gtest.h>

#include <unistd.h>
#include <QByteArray>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstdio>
#include <functional>
#include <string_view>

#include "about/about_photo.h"
#include "app/resources.h"
#include "app/window_test_support.h"

namespace {

using widget_test::coordinates_image;
using widget_test::image_bytes;
using widget_test::png_bytes;
using widget_test::write_file;

QStringList* recorded_messages = nullptr;

void record_message(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (recorded_messages != nullptr) recorded_messages->append(message);
}

// What `call` writes to the process's standard output and error, and the messages
// Qt's handler gets meanwhile.
struct Printed {
    QByteArray out;
    QByteArray err;
    QStringList messages;
};

QByteArray read_back(std::FILE* file) {
    std::rewind(file);
    QByteArray bytes;
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
    return bytes;
}

Printed printed_by(const std::function<void()>& call) {
    Printed printed;
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    if (out == nullptr || err == nullptr) {
        ADD_FAILURE() << "no temporary file";
        return printed;
    }
    std::fflush(stdout);
    std::fflush(stderr);
    const int saved_out = dup(1);
    const int saved_err = dup(2);
    dup2(fileno(out), 1);
    dup2(fileno(err), 2);
    recorded_messages = &printed.messages;
    const QtMessageHandler previous = qInstallMessageHandler(record_message);
    call();
    qInstallMessageHandler(previous);
    recorded_messages = nullptr;
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(saved_out, 1);
    dup2(saved_err, 2);
    close(saved_out);
    close(saved_err);
    printed.out = read_back(out);
    printed.err = read_back(err);
    std::fclose(out);
    std::fclose(err);
    return printed;
}

void expect_nothing_said(const Printed& printed) {
    EXPECT_EQ(QString::fromUtf8(printed.out), QString());
    EXPECT_EQ(QString::fromUtf8(printed.err), QString());
    EXPECT_EQ(printed.messages, QStringList());
}

QByteArray our_file(const char* name) {
    QFile file(QStringLiteral(ORVANTI_SOURCE_DIR "/resources/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// The CRC-32 of PNG chunks (ISO 3309), bit by bit: the files are small.
quint32 png_crc(const QByteArray& bytes) {
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= static_cast<quint8>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray png_chunk(const char* type, const QByteArray& data) {
    QByteArray chunk(4, '\0');
    qToBigEndian<quint32>(data.size(), chunk.data());
    const QByteArray body = QByteArray(type) + data;
    chunk += body;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(png_crc(body), crc.data());
    return chunk + crc;
}

// A PNG of `width` x `height` RGBA pixels whose IDAT chunk holds `idat`.
QByteArray png_file(quint32 width, quint32 height, const QByteArray& idat) {
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(width, header.data());
    qToBigEndian<quint32>(height, header.data() + 4);
    header[8] = 8;  // bits per sample
    header[9] = 6;  // RGBA
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + png_chunk("IHDR", header) +
           png_chunk("IDAT", idat) + png_chunk("IEND", {});
}

QByteArray flipped(QByteArray bytes, qsizetype at) {
    bytes[at] = static_cast<char>(~bytes[at]);
    return bytes;
}

struct BadFile {
    const char* name;
    QByteArray bytes;
};

// One of each kind of file that is not a photo we can show.
QList<BadFile> bad_photos() {
    const QByteArray photo = our_file("moi.png");
    return {
        {"empty", {}},
        {"cut in half", photo.left(photo.size() / 2)},
        {"a byte damaged", flipped(photo, photo.size() / 2)},
        // Every checksum right, the compressed pixels nonsense.
        {"pixels that do not inflate", png_file(10, 10, QByteArray(40, 'x'))},
        {"a Windows icon", our_file("icone.ico")},
        {"a BMP image", image_bytes(coordinates_image(30, 20), "BMP")},
        {"text", "ceci n'est pas une photo\n"},
        // 20000 x 20000 pixels, far above Qt's allocation limit.
        {"over-large", png_file(20000, 20000, QByteArray(40, 'x'))},
    };
}

QList<BadFile> bad_icons() {
    const QByteArray icon = our_file("icone.ico");
    QByteArray beyond_the_end = icon;
    // The first image's data would lie past the end of the file.
    qToLittleEndian<quint32>(0x7fffff00, beyond_the_end.data() + 6 + 12);
    QByteArray countless = icon;
    qToLittleEndian<quint16>(0xffff, countless.data() + 4);  // 65535 images
    return {
        {"empty", {}},
        {"cut in half", icon.left(icon.size() / 2)},
        {"a header only", icon.left(6 + 16)},
        {"an image past the end", beyond_the_end},
        {"65535 images", countless},
        {"a PNG image", png_bytes(coordinates_image(32, 32))},
        {"text", "this is no icon\n"},
        // No icon of ours is that large: a file of many megabytes is no icon.
        {"over-large", icon + QByteArray(8 << 20, '\0')},
    };
}

TEST(ResourceFiles, OurIconAndPhotoLoadWhole) {
    QTemporaryDir dir;
    const QString icon_path = dir.filePath("icone.ico");
    const QString photo_path = dir.filePath("moi.png");
    write_file(icon_path, our_file("icone.ico"));
    write_file(photo_path, our_file("moi.png"));
    QIcon icon;
    QImage photo;
    const Printed printed = printed_by([&] {
        icon = load_window_icon(icon_path);
        photo = load_about_photo(photo_path);
    });
    const QList<QSize> sizes = {{256, 256}, {128, 128}, {64, 64}, {48, 48},
                                {32, 32},   {24, 24},   {16, 16}};
    EXPECT_EQ(icon.availableSizes(), sizes);
    EXPECT_EQ(photo.size(), QSize(140, 170));
    expect_nothing_said(printed);
}

TEST(ResourceFiles, ABadPhotoOrIconIsSkippedSilently) {
    QTemporaryDir dir;
    struct Resource {
        const char* name;
        QList<BadFile> bad;
        std::function<bool(const QString&)> loads;
    };
    const Resource resources[] = {
        {"moi.png", bad_photos(),
         [](const QString& path) { return !load_about_photo(path).isNull(); }},
        {"icone.ico", bad_icons(),
         [](const QString& path) {
             const QIcon icon = load_window_icon(path);
             return !icon.isNull() || !icon.availableSizes().isEmpty();
         }},
    };
    for (const Resource& resource : resources) {
        const QString path = dir.filePath(QLatin1String(resource.name));
        for (const BadFile& bad : resource.bad) {
            SCOPED_TRACE(testing::Message() << resource.name << ": " << bad.name);
            write_file(path, bad.bytes);
            bool loaded = true;
            const Printed printed = printed_by([&] { loaded = resource.loads(path); });
            EXPECT_FALSE(loaded);
            expect_nothing_said(printed);
        }
    }
}

// Our icon is read without Qt's ICO plugin, to the same pixels as Qt's reader gives;
// any other file, whole or damaged, is left to Qt's reader.
TEST(ResourceFiles, OurIconReadsAsQtReadsIt) {
    const QByteArray icon = our_file("icone.ico");
    const std::optional<std::vector<QImage>> plain = plain_icon_images(icon);
    ASSERT_TRUE(plain.has_value());
    QTemporaryDir dir;
    const QString path = dir.filePath("icone.ico");
    write_file(path, icon);
    QImageReader reader(path, "ico");
    ASSERT_EQ(static_cast<int>(plain->size()), reader.imageCount());
    for (const QImage& image : *plain) {
        const QImage by_qt = reader.read();
        SCOPED_TRACE(testing::Message() << image.width() << " px");
        EXPECT_EQ(image.format(), QImage::Format_ARGB32);
        EXPECT_TRUE(image.convertToFormat(by_qt.format()) == by_qt);
        reader.jumpToNextImage();
    }

    QByteArray compressed = icon;  // the first image said to be run-length encoded
    qToLittleEndian<quint32>(1,
                             compressed.data() + qFromLittleEndian<quint32>(icon.data() + 18) + 16);
    QByteArray clear = icon;  // every pixel of the 16 px image without alpha
    const qsizetype last = 6 + 16 * 6;
    const qsizetype pixels = qFromLittleEndian<quint32>(icon.data() + last + 12) + 40;
    for (qsizetype i = 0; i < 16 * 16; ++i) clear[pixels + 4 * i + 3] = '\0';
    QList<BadFile> others = bad_icons();
    others.append({{"run-length encoded", compressed}, {"no alpha", clear}});
    for (const BadFile& other : others) {
        if (other.name == std::string_view("over-large")) continue;  // the loader's limit
        SCOPED_TRACE(other.name);
        EXPECT_FALSE(plain_icon_images(other.bytes).has_value());
    }
}

// What the reading guards against is real: without them, Qt and libpng speak up.
TEST(ResourceFiles, UnguardedQtAndLibpngWouldPrint) {
    QTemporaryDir dir;
    const QString path = dir.filePath("moi.png");
    const QByteArray photo = our_file("moi.png");
    write_file(path, photo.left(photo.size() / 2));
    const Printed cut = printed_by([&] { EXPECT_TRUE(QImage(path, "png").isNull()); });
    EXPECT_TRUE(cut.err.contains("libpng error")) << cut.err.toStdString();
    write_file(path, png_file(20000, 20000, QByteArray(40, 'x')));
    const Printed huge = printed_by([&] { EXPECT_TRUE(QImage(path, "png").isNull()); });
    EXPECT_TRUE(huge.messages.join(' ').contains("allocation limit"))
        << huge.messages.join(' ').toStdString();
}

}  // namespace
