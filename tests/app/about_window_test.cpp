// The about panel in the window, with whatever lies at resource_path("moi.png").
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <functional>

#include "about/about_panel.h"
#include "app/orvanti.h"
#include "app/sidebar.h"
#include "app/window_test_support.h"
#include "ui/palette.h"
#include "ui/widget_test_support.h"

namespace {

using widget_test::coordinates_image;
using widget_test::FileBesideProgram;
using widget_test::pixel;
using widget_test::png_bytes;
using widget_test::snapshot;
using widget_test::write_file;

// One test, not several: the cases share the file beside the test program.
TEST(SettingsPanel, ShowsThePhotoOnlyWhenItCanBeRead) {
    const FileBesideProgram photo_file("moi.png");
    const QString& path = photo_file.path();
    struct Case {
        const char* name;
        std::function<void()> make;
        QSize shown;  // 0 x 0: no photo
    };
    const Case cases[] = {
        {"missing", [] {}, {0, 0}},
        {"a text file", [&] { write_file(path, "ceci n'est pas une photo\n"); }, {0, 0}},
        {"a directory", [&] { ASSERT_TRUE(QDir().mkpath(path)); }, {0, 0}},
        {"1000 x 750",
         [&] { write_file(path, png_bytes(coordinates_image(1000, 750))); },
         {143, 108}},
        {"our photo",
         [&] { ASSERT_TRUE(QFile::copy(ORVANTI_SOURCE_DIR "/resources/moi.png", path)); },
         {140, 170}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        photo_file.remove();
        c.make();
        const int windows = QApplication::topLevelWidgets().size();
        Orvanti window;
        window.show();
        QTest::mouseClick(window.sidebar_entry(PanelKey::settings), Qt::LeftButton);
        ASSERT_EQ(window.shown_panel(), PanelKey::settings);
        AboutPanel* panel = window.panel<PanelKey::settings>();
        QLabel* photo = panel->photo_label;
        EXPECT_EQ(panel->about_photo.size(), c.shown);
        EXPECT_EQ(photo != nullptr, !c.shown.isEmpty());
        if (photo != nullptr) {
            EXPECT_EQ(photo->pixmap().size(), c.shown);
        }
        // No message of any kind: the window is the only new top-level widget.
        EXPECT_EQ(QApplication::topLevelWidgets().size(), windows + 1);
        // The rest of the panel is bare background.
        EXPECT_EQ(pixel(panel, -1, -1), QColor(BG));

        // Choosing "Parametres" again changes nothing.
        const QImage before = snapshot(panel);
        QTest::mouseClick(window.sidebar_entry(PanelKey::settings), Qt::LeftButton);
        window.show_frame(PanelKey::standard);
        window.show_frame(PanelKey::settings);
        EXPECT_EQ(snapshot(panel), before);
    }
}

// However wide the photo, it is shown whole in the window at its default size: the
// text column beside it yields instead.
TEST(SettingsPanel, EveryWidthOfPhotoIsShownWholeInTheDefaultWindow) {
    const FileBesideProgram photo_file("moi.png");
    struct Case {
        int file_width;
        int factor;
        QSize shown;
    };
    const Case cases[] = {{139, 1, {139, 201}}, {279, 1, {279, 201}}, {280, 2, {140, 101}},
                          {419, 2, {210, 101}}, {420, 3, {140, 67}},  {1000, 7, {143, 29}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file_width);
        const QImage full = coordinates_image(c.file_width, 201);
        write_file(photo_file.path(), png_bytes(full));
        Orvanti window;
        window.show();
        QTest::mouseClick(window.sidebar_entry(PanelKey::settings), Qt::LeftButton);
        QApplication::processEvents();
        AboutPanel* panel = window.panel<PanelKey::settings>();
        QLabel* photo = panel->photo_label;
        ASSERT_NE(photo, nullptr);
        EXPECT_EQ(photo->size(), c.shown + QSize(4, 4));
        // The photo's last column is painted inside the groove.
        const int factor = c.factor;
        const int last = c.shown.width() - 1;
        EXPECT_EQ(pixel(photo, 2 + last, 2).rgb(), full.pixel(factor * last, 0));
        EXPECT_EQ(pixel(photo, 2 + last, 3).rgb(), full.pixel(factor * last, factor));
        // The name still starts 14 px right of the photo, at the row's top.
        EXPECT_EQ(panel->name_label->mapTo(photo->parentWidget(), QPoint(0, 0)),
                  QPoint(photo->geometry().right() + 1 + 14, 0));
    }
}

}  // namespace
