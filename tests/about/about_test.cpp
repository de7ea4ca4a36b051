// The about panel: scaling and reading the photo, and where the panel puts things.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <utility>

#include "about/about_panel.h"
#include "about/about_photo.h"
#include "ui/app_info.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/style.h"
#include "ui/widget_test_support.h"

namespace {

using widget_test::coordinates_image;
using widget_test::image_bytes;
using widget_test::pixel;
using widget_test::png_bytes;
using widget_test::snapshot;
using widget_test::write_file;

// Pixels of `scaled` that are not pixel (factor x, factor y) of `full`.
int misplaced_pixels(const QImage& full, const QImage& scaled, int factor) {
    // Counts rather than stopping at the first mismatch, so a failure tells how far off the image
    // is. The loops run over the scaled image's own size: an empty image gives 0, which is why the
    // tests check the size as well.
    int wrong = 0;
    // With a size rounded up, the last sample still falls inside the full image: for 1000 pixels
    // at factor 7, x ends at 142 and reads column 994.
    for (int y = 0; y < scaled.height(); ++y)
        for (int x = 0; x < scaled.width(); ++x)
            wrong += scaled.pixel(x, y) != full.pixel(factor * x, factor * y);
    return wrong;
}

// --- Scaling ---------------------------------------------------------------------------

TEST(PhotoScale, TheWidthDecidesTheFactorAndEveryFactorthPixelIsKept) {
    // The height never changes the factor: 279x500 stays at 1, while 1000x1 takes 7.
    struct Case {
        QSize file;
        int factor;
        QSize shown;
    };
    // The widths stand on both sides of each step: 279 gives 1 and 280 gives 2, 419 gives 2 and
    // 420 gives 3. Sizes round up, since pixel 0 is kept and then one in every factor: 301 rows at
    // factor 2 give 151, and a single row at factor 7 still gives 1.
    const Case cases[] = {
        {{139, 90}, 1, {139, 90}}, {{279, 500}, 1, {279, 500}}, {{280, 301}, 2, {140, 151}},
        {{419, 40}, 2, {210, 20}}, {{420, 7}, 3, {140, 3}},     {{1000, 750}, 7, {143, 108}},
        {{1000, 1}, 7, {143, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.file.width() << "x" << c.file.height());
        const QImage full = coordinates_image(c.file.width(), c.file.height());
        EXPECT_EQ(photo_scale_factor(full.width()), c.factor);
        const QImage scaled = subsample(full, photo_scale_factor(full.width()));
        EXPECT_EQ(scaled.size(), c.shown);
        EXPECT_EQ(misplaced_pixels(full, scaled, c.factor), 0);
    }
}

TEST(PhotoScale, KeepsTheFormatAndColoursOfAnyImage) {
    // These formats store pixels differently: one bit each in Mono, three bytes in RGB888, eight
    // in RGBA64, and an index into a colour table in Indexed8. A copy that assumed four bytes a
    // pixel, or lost the colour table, would fail here.
    const QImage::Format formats[] = {QImage::Format_Indexed8, QImage::Format_Grayscale8,
                                      QImage::Format_Mono,     QImage::Format_RGB888,
                                      QImage::Format_RGBA64,   QImage::Format_RGB16};
    for (QImage::Format format : formats) {
        SCOPED_TRACE(testing::Message() << "format " << int(format));
        // The conversion may lose colours, but the comparison is with the converted image, so only
        // what subsample() does is measured.
        const QImage full = coordinates_image(300, 200).convertToFormat(format);
        const QImage scaled = subsample(full, 3);
        EXPECT_EQ(scaled.format(), format);
        // 200 rows at factor 3 round up to 67; the last one kept is row 198.
        EXPECT_EQ(scaled.size(), QSize(100, 67));
        EXPECT_EQ(misplaced_pixels(full, scaled, 3), 0);
    }
}

// --- Reading the file --------------------------------------------------------------------

TEST(PhotoFile, AnythingButAReadablePngGivesNoPhoto) {
    QTemporaryDir dir;
    const QString path = dir.filePath("moi.png");
    const QByteArray png = png_bytes(coordinates_image(300, 200));
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    // Each case puts something different at the same path. The cut-off PNG begins as a valid file
    // does, so a partly decoded picture must count as no photo too.
    const Case cases[] = {
        {"missing", [] {}},
        {"a directory", [&] { ASSERT_TRUE(QDir().mkpath(path)); }},
        {"a text file", [&] { write_file(path, "ceci n'est pas une photo\n"); }},
        {"an empty file", [&] { write_file(path, {}); }},
        {"a cut-off PNG", [&] { write_file(path, png.left(png.size() / 2)); }},
        {"a PNG header only", [&] { write_file(path, png.left(33)); }},
        // Read as PNG only, whatever another format the bytes may hold.
        {"a BMP image", [&] { write_file(path, image_bytes(coordinates_image(30, 20), "BMP")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before left: remove() takes a file, rmdir() an empty directory. At
        // least one of the two fails each time, which is harmless, so their results are ignored.
        QFile::remove(path);
        QDir().rmdir(path);
        // An ASSERT inside the lambda leaves only the lambda; the check below still runs.
        c.make();
        EXPECT_TRUE(load_about_photo(path).isNull());
    }
}

TEST(PhotoFile, APhotoIsReadAndScaled) {
    QTemporaryDir dir;
    const QString path = dir.filePath("moi.png");
    const QImage full = coordinates_image(1000, 750);
    write_file(path, png_bytes(full));
    const QImage photo = load_about_photo(path);
    // Fatal on purpose: for a null photo the pixel count below would be 0 and would pass.
    ASSERT_EQ(photo.size(), QSize(143, 108));
    EXPECT_EQ(misplaced_pixels(full, photo, 7), 0);
}

// --- The panel's layout ------------------------------------------------------------------

class AboutPanelTest : public testing::Test {
protected:
    // Builds the panel over `photo` and shows it alone.
    void build(QPixmap photo) {
        panel = std::make_unique<AboutPanel>(std::move(photo));
        widget_test::show_alone(*panel);
        // Lets pending layout events run, so that the positions and sizes the tests read are
        // final.
        QApplication::processEvents();
    }
    // A label's rectangle in the panel's coordinates.
    QRect place(QLabel* label) const {
        // mapTo() adds up the offsets of any widgets in between, so the label need not be a direct
        // child; the panel must be one of its ancestors.
        return {label->mapTo(panel.get(), QPoint(0, 0)), label->size()};
    }

    // Owns the labels the tests point to: a second build() in one test would leave earlier label
    // pointers dangling.
    std::unique_ptr<AboutPanel> panel;
};

TEST_F(AboutPanelTest, TheTextsAsShownSelectableAndInTheirFonts) {
    build({});
    struct Case {
        const char* name;
        QLabel* label;
        QString text;
        int points;
        bool bold;
        QColor colour;
    };
    const Case cases[] = {
        {"name", panel->name_label, QString::fromUtf8(APP_NAME), 16, true, QColor(FG)},
        {"copyright", panel->copyright_label, QString::fromUtf8(APP_COPYRIGHT), 10, false,
         QColor("#555555")},
        {"modes", panel->modes_label,
         "Modes disponibles : Standard, Scientifique, Graphique, Programmeur, Calcul de la "
         "date.\nConvertisseurs : Devise, Volume, Longueur.",
         10, false, QColor(FG)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QLabel* text = c.label;
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), c.text);
        EXPECT_EQ(text->font().family(), QString::fromLatin1(FONT_MAIN));
        EXPECT_EQ(text->font().pointSize(), c.points);
        EXPECT_EQ(text->font().bold(), c.bold);
        EXPECT_TRUE(text->textInteractionFlags() & Qt::TextSelectableByMouse);
        // With no name set, Qt gives assistive tools the label's own text.
        EXPECT_TRUE(text->accessibleName().isEmpty());
        // Glyphs cover whole pixels here and there, so the darkest one is the text colour.
        EXPECT_EQ(widget_test::darkest_pixel(text, text->rect()), c.colour);
    }
}

TEST_F(AboutPanelTest, TheModesWrapOnlyWhenThePanelIsTooNarrow) {
    build({});
    QLabel* modes = panel->modes_label;
    const int line = modes->fontMetrics().lineSpacing();
    // The same panel goes through every width, so each pass also checks that the layout follows a
    // resize.
    for (int width : {280, widget_test::PANEL_SIZE.width(), 500, 1180}) {
        SCOPED_TRACE(width);
        panel->resize(width, 380);
        QApplication::processEvents();
        // All of the text shows, however narrow the panel...
        EXPECT_GE(modes->height(), modes->heightForWidth(modes->width()));
        // The longer of the text's two lines decides whether it wraps. The text holds one line
        // break, so unwrapped it takes two lines, and a height of three line spacings or more
        // means that it wrapped.
        const int widest = modes->fontMetrics().horizontalAdvance(
            "Modes disponibles : Standard, Scientifique, Graphique, Programmeur, Calcul de la "
            "date.");
        // ...on its two lines when there is room for them.
        if (modes->width() > widest)
            EXPECT_LT(modes->heightForWidth(modes->width()), 3 * line);
        else
            EXPECT_GE(modes->heightForWidth(modes->width()), 3 * line);
    }
}

TEST_F(AboutPanelTest, WithoutAPhotoTheTextStartsAtTheLeftEdge) {
    build({});
    EXPECT_EQ(panel->photo_label, nullptr);
    // Searching by name as well shows that no photo label was left in the panel behind a null
    // pointer.
    EXPECT_EQ(panel->findChild<QLabel*>("about_photo"), nullptr);
    EXPECT_EQ(place(panel->name_label).topLeft(), QPoint(0, 0));
    EXPECT_EQ(place(panel->copyright_label).left(), 0);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1 before the gap of 4: a
    // label 20 high at the top ends at row 19, and the next starts at 24.
    EXPECT_EQ(place(panel->copyright_label).top(), place(panel->name_label).bottom() + 1 + 4);
    EXPECT_EQ(place(panel->modes_label).left(), 0);
    EXPECT_EQ(place(panel->modes_label).top(), place(panel->copyright_label).bottom() + 1 + 16);
}

TEST_F(AboutPanelTest, APhotoSitsLeftInAGrooveWithTheTextBesideIt) {
    build(QPixmap::fromImage(subsample(coordinates_image(1000, 750), 7)));
    QLabel* photo = panel->photo_label;
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->pixmap().size(), QSize(143, 108));
    EXPECT_EQ(photo->frameWidth(), 2);
    // The frame adds 2 pixels on each side, making the label 147x112. The name then starts at x =
    // 146 + 1 + 14 = 161, and the modes at y = 111 + 1 + 16 = 128, back at the left edge.
    EXPECT_EQ(place(photo), QRect(0, 0, 143 + 4, 108 + 4));
    EXPECT_EQ(place(panel->name_label).topLeft(), QPoint(place(photo).right() + 1 + 14, 0));
    EXPECT_EQ(place(panel->modes_label).topLeft(), QPoint(0, place(photo).bottom() + 1 + 16));
    // An image has no text of its own: assistive tools get its name.
    QAccessibleInterface* announced = QAccessible::queryAccessibleInterface(photo);
    ASSERT_NE(announced, nullptr);
    EXPECT_EQ(announced->text(QAccessible::Name), "Photo de l'auteur");

    // A groove: a dark line outside a light one at the top and left, the other way
    // round at the bottom and right; the photo itself inside.
    const int middle = photo->height() / 2;
    // The edges are compared with the face's lightness, not with exact colours, and sampled at
    // mid-height, away from the corners where the lines meet.
    const int bg = QColor(BG).lightness();
    EXPECT_LT(pixel(photo, 0, middle).lightness(), bg);
    EXPECT_GT(pixel(photo, 1, middle).lightness(), bg);
    EXPECT_LT(pixel(photo, -2, middle).lightness(), bg);
    EXPECT_GT(pixel(photo, -1, middle).lightness(), bg);
    // The frame takes columns and rows 0 and 1, so the picture starts at (2, 2). At factor 7, its
    // next pixel in either direction comes from 7 pixels further on in the file.
    EXPECT_EQ(pixel(photo, 2, 2), QColor(qRgb(0, 0, 0)));  // pixel (0, 0) of the file
    EXPECT_EQ(pixel(photo, 3, 2), QColor(qRgb(7, 0, 0)));  // pixel (7, 0)
    EXPECT_EQ(pixel(photo, 2, 3), QColor(qRgb(0, 7, 0)));  // pixel (0, 7)
}

TEST_F(AboutPanelTest, ATallPhotoKeepsTheTextAtItsTop) {
    build(QPixmap::fromImage(coordinates_image(100, 300)));
    ASSERT_NE(panel->photo_label, nullptr);
    EXPECT_EQ(place(panel->photo_label).topLeft(), QPoint(0, 0));
    EXPECT_EQ(place(panel->name_label).top(), 0);
}

TEST_F(AboutPanelTest, AFlatPhotoIsCentredOnTheText) {
    build(QPixmap::fromImage(coordinates_image(100, 4)));
    ASSERT_NE(panel->photo_label, nullptr);
    const QRect photo = place(panel->photo_label);
    const int text_bottom = place(panel->copyright_label).bottom();
    EXPECT_EQ(place(panel->name_label).top(), 0);
    // The text starts at row 0, so half its bottom is its middle. Both centres are whole numbers
    // rounded from halves, hence the tolerance of 1.
    EXPECT_NEAR(photo.center().y(), text_bottom / 2, 1);
}

}  // namespace
