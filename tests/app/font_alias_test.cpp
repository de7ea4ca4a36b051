// A user's own fontconfig aliases for the Windows families win over the nearest
// fonts the program picks. Its own program, with its own main(): fontconfig reads
// the user's configuration once, when it starts, so the configuration of a user
// with such aliases (~/.config/fontconfig/fonts.conf) is made before anything starts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QTemporaryDir>

#include "ui/fonts.h"

namespace {

// The one alias binds Tahoma before it, the other Consolas after it: fontconfig
// users write both.
constexpr char USER_FONTS_CONF[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <alias><family>Tahoma</family><prefer><family>DejaVu Serif</family></prefer></alias>
  <alias><family>Consolas</family><accept><family>DejaVu Sans</family></accept></alias>
</fontconfig>
)";

TEST(UsersFontAliases, WinOverTheNearestFonts) {
    EXPECT_EQ(QFontInfo(main_font(10)).family().toStdString(), "DejaVu Serif");
    EXPECT_EQ(QFontInfo(main_font(10, true)).family().toStdString(), "DejaVu Serif");
    EXPECT_EQ(QFontInfo(mono_font(13)).family().toStdString(), "DejaVu Sans");
}

}  // namespace

int main(int argc, char* argv[]) {
    QTemporaryDir home;
    if (!home.isValid() || !QDir(home.path()).mkpath(QStringLiteral(".config/fontconfig")))
        return 1;
    QFile conf(home.filePath(QStringLiteral(".config/fontconfig/fonts.conf")));
    if (!conf.open(QIODevice::WriteOnly) || conf.write(USER_FONTS_CONF) < 0) return 1;
    conf.close();
    // Where fontconfig's own rules look for the user's file.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    qputenv("HOME", QFile::encodeName(home.path()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    install_fonts();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
