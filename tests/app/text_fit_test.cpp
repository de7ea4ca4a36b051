// Every text the panels lay out on one line fits on it, whole, both in the window at
// its usual size and at its minimum, in the fonts the package installs: no label,
// key, button or list entry is cut at its own edge or at the window's, and no result
// of the converters' usual amount, nor any date result, wraps at the usual size. At
// the minimum, the date result and the currency note take a second line where their
// font leaves them too little room on one (Wine's Tahoma does), and are shown whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTextLayout>

#include "about/about_panel.h"
#include "app/orvanti.h"
#include "app/sidebar.h"
#include "app/window_test_support.h"
#include "convert/currency_panel.h"
#include "convert/unit_panel.h"
#include "tools/date_panel.h"
#include "tools/programmer_panel.h"
#include "ui/fonts.h"

// GoogleTest names each window size by its width and height.
inline void PrintTo(const QSize& size, std::ostream* out) {
    *out << size.width() << " x " << size.height();
}

namespace {

// The widest line of `text` in `font`.
int text_width(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// `widget`'s rectangle in the window's coordinates.
QRect in_window(const QWidget* widget) {
    return {widget->mapTo(widget->window(), QPoint(0, 0)), widget->size()};
}

// Where the text of `widget` has room, and how wide its text is; empty when it has none.
struct Room {
    int text = 0;
    int room = 0;
};

Room room_of(QWidget* widget) {
    if (auto* entry = qobject_cast<SidebarEntry*>(widget)) {
        // Its margin, border and padding on either side, as it paints itself.
        return {text_width(entry->font(), entry->text()),
                entry->width() - (entry->sizeHint().width() -
                                  QFontMetrics(entry->font()).horizontalAdvance(entry->text()))};
    }
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        return {text_width(button->font(), button->text()), contents.width()};
    }
    if (auto* list = qobject_cast<QComboBox*>(widget)) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                          QStyle::SC_ComboBoxEditField, list);
        int widest = 0;
        for (int i = 0; i < list->count(); ++i)
            widest = std::max(widest, text_width(list->font(), list->itemText(i)));
        return {widest, field.width()};
    }
    auto* label = qobject_cast<QLabel*>(widget);
    return {text_width(label->font(), label->text()),
            label->contentsRect().width() - 2 * label->margin()};
}

class TextFit : public testing::TestWithParam<QSize> {
protected:
    void SetUp() override {
        window.resize(GetParam());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_EQ(window.size(), GetParam());
    }

    Panel* show(PanelKey key) {
        window.show_frame(key);
        QApplication::processEvents();
        return window.panel(key);
    }

    // `widget`'s text fits inside it, and it lies wholly inside `area` (the content
    // area or the sidebar), which the window shows whole.
    void expect_fits(QWidget* widget, const QWidget* area) {
        const QString name = widget->metaObject()->className() + QStringLiteral(" ") +
                             (qobject_cast<QLabel*>(widget) ? qobject_cast<QLabel*>(widget)->text()
                              : qobject_cast<QAbstractButton*>(widget)
                                  ? qobject_cast<QAbstractButton*>(widget)->text()
                                  : qobject_cast<QComboBox*>(widget)->currentText());
        SCOPED_TRACE(name.toStdString());
        const Room room = room_of(widget);
        EXPECT_LE(room.text, room.room)
            << "in " << QFontInfo(widget->font()).family().toStdString();
        const QRect inside = area->contentsRect().translated(in_window(area).topLeft());
        EXPECT_TRUE(inside.contains(in_window(widget)))
            << "at " << in_window(widget).x() << "," << in_window(widget).y() << " "
            << widget->width() << " x " << widget->height() << ", beyond its area's right edge at "
            << inside.right();
        ++checked;
    }

    // `label`, which wraps at its blanks, shows its text whole: on one line where that
    // fits, else on as many as it takes, each within the label, the label inside the
    // content area and over none of the other widgets of `panel`.
    void expect_shown_whole(QLabel* label, const QWidget* panel) {
        SCOPED_TRACE(("QLabel " + label->text()).toStdString());
        const QFont font = label->font();
        const QFontMetrics metrics(font);
        const int room = label->contentsRect().width() - 2 * label->margin();
        QTextLayout layout(label->text(), font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        int lines = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(room);
            ++lines;
            EXPECT_LE(std::ceil(line.naturalTextWidth()), room)
                << "line " << lines << " in " << QFontInfo(font).family().toStdString();
        }
        layout.endLayout();
        const bool one_line = metrics.horizontalAdvance(label->text()) <= room;
        EXPECT_EQ(lines == 1, one_line);
        const int height = label->contentsRect().height() - 2 * label->margin();
        EXPECT_GE(height, lines * metrics.lineSpacing() - metrics.leading())
            << lines << " lines, " << height << " px high";
        if (one_line) {
            EXPECT_LT(height, 2 * metrics.lineSpacing() - metrics.leading())
                << "a second line though its text fits on one";
        }
        const QRect inside =
            window.content->contentsRect().translated(in_window(window.content).topLeft());
        EXPECT_TRUE(inside.contains(in_window(label)));
        for (QWidget* other : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other == label || !other->isVisible()) continue;
            EXPECT_FALSE(in_window(other).intersects(in_window(label)))
                << "over " << other->metaObject()->className() << " "
                << other->objectName().toStdString();
        }
        ++checked;
    }

    // Every label, button and list of the shown `panel`, but `except`.
    void expect_all_fit(Panel* panel, const QList<QWidget*>& except = {}) {
        for (QWidget* widget : panel->findChildren<QWidget*>()) {
            if (!widget->isVisible() || except.contains(widget)) continue;
            const auto* label = qobject_cast<QLabel*>(widget);
            if (label != nullptr && label->text().isEmpty()) continue;  // the photo
            if (label != nullptr || qobject_cast<QPushButton*>(widget) ||
                qobject_cast<QComboBox*>(widget))
                expect_fits(widget, window.content);
        }
    }

    // The first result of `form`, with the panel's initial texts, is `first` and fits
    // on its line. Then every pair of units with the usual amount: a result wider than
    // the line (at 520 px, "1.0 Metre cube = 2113.3785 Pinte" is 327 px wide even in
    // Tahoma, against 324 px) wraps at its blanks and is shown whole, never cut.
    // Measured with Wine's Tahoma, which has Tahoma's widths.
    void expect_results_shown_whole(const ConverterForm& form, const char* first) {
        QTest::mouseClick(form.convert, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(form.result->text(), QString::fromLatin1(first));
        expect_fits(form.result, window.content);
        for (int from = 0; from < form.from->count(); ++from) {
            for (int to = 0; to < form.to->count(); ++to) {
                form.from->setCurrentIndex(from);
                form.to->setCurrentIndex(to);
                QTest::mouseClick(form.convert, Qt::LeftButton);
                QApplication::processEvents();
                QLabel* result = form.result;
                SCOPED_TRACE(result->text().toStdString());
                // In the usual window only these are wider than the line, as in Tahoma
                // (392 px and more, against 364 px).
                const QStringList wider_in_tahoma = {
                    QStringLiteral("1.0 Metre cube = 1000000.0000 Millilitre"),
                    QStringLiteral("1.0 Kilometre = 100000.0000 Centimetre"),
                    QStringLiteral("1.0 Kilometre = 1000000.0000 Millimetre")};
                if (GetParam() == QSize(560, 520) && !wider_in_tahoma.contains(result->text()))
                    expect_fits(result, window.content);
                expect_shown_whole(result, result->parentWidget());
            }
        }
    }

    Orvanti window;
    int checked = 0;
};

TEST_P(TextFit, TheSidebar) {
    for (QWidget* widget : window.sidebar->findChildren<QWidget*>()) {
        if (qobject_cast<QLabel*>(widget) || qobject_cast<QPushButton*>(widget))
            expect_fits(widget, window.sidebar);
    }
    EXPECT_EQ(checked, 11);  // two headings, nine entries
}

TEST_P(TextFit, TheKeypads) {
    for (PanelKey key : {PanelKey::standard, PanelKey::scientific}) {
        SCOPED_TRACE(panel_name(key));
        expect_all_fit(show(key));
    }
    EXPECT_EQ(checked, 26 + 32);
}

TEST_P(TextFit, TheGraphingPanel) {
    expect_all_fit(show(PanelKey::graphing));
    EXPECT_EQ(checked, 2);  // "f(x) =" and "Tracer"
}

TEST_P(TextFit, TheProgrammerPanel) {
    ProgrammerPanel* panel = window.panel<PanelKey::programmer>();
    show(PanelKey::programmer);
    // The values scroll sideways: 4300 digits give 14,285 binary ones.
    QList<QWidget*> values;
    for (const ProgrammerPanel::ProgrammerRow& row : panel->prog_rows) values.append(row.value);
    expect_all_fit(panel, values);
    EXPECT_EQ(checked, 4);
}

TEST_P(TextFit, TheDatePanelAndItsLongestResults) {
    DatePanel* panel = window.panel<PanelKey::date>();
    show(PanelKey::date);
    struct Case {
        const char* start;
        const char* end;
        const char* result;
    };
    const Case cases[] = {
        {"01/01/0001", "31/12/9999", "Difference : 3652058 jour(s)"},
        {"31/12/9999", "01/01/0001", "Difference : -3652058 jour(s)"},
        {"31/02/2024", "01/01/2024", "Format de date invalide (jj/mm/aaaa)"},
    };
    for (const Case& c : cases) {
        panel->date_start.set(QString::fromLatin1(c.start));
        panel->date_end.set(QString::fromLatin1(c.end));
        QTest::mouseClick(panel->compute_button, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(panel->result_label->text(), QString::fromLatin1(c.result));
        expect_all_fit(panel, {panel->result_label});
        expect_shown_whole(panel->result_label, panel);
        if (GetParam() == QSize(560, 520)) expect_fits(panel->result_label, window.content);
    }
}

TEST_P(TextFit, TheCurrencyPanelItsNoteAndItsResults) {
    CurrencyPanel* panel = window.panel<PanelKey::currency>();
    show(PanelKey::currency);
    expect_results_shown_whole(panel->form, "1.0 EUR = 1.0800 USD");
    expect_shown_whole(panel->note, panel);
    if (GetParam() == QSize(560, 520)) expect_fits(panel->note, window.content);
    panel->currency_amount.set(QStringLiteral("abc"));
    QTest::mouseClick(panel->form.convert, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(panel->form.result->text(), QStringLiteral("Erreur de conversion"));
    expect_all_fit(panel, {panel->note});
}

// A user's font a little wider than the package's, or than Tahoma: the two texts
// that take a second line then are shown whole still.
TEST_P(TextFit, TheDateErrorAndTheCurrencyNoteInAWiderFont) {
    DatePanel* dates = window.panel<PanelKey::date>();
    CurrencyPanel* money = window.panel<PanelKey::currency>();
    dates->date_start.set(QStringLiteral("31/02/2024"));
    const struct {
        PanelKey key;
        QLabel* label;
        QPushButton* button;
    } cases[] = {{PanelKey::date, dates->result_label, dates->compute_button},
                 {PanelKey::currency, money->note, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(panel_name(c.key));
        Panel* panel = show(c.key);
        if (c.button != nullptr) QTest::mouseClick(c.button, Qt::LeftButton);
        QFont wider = c.label->font();
        wider.setLetterSpacing(QFont::PercentageSpacing, 115);
        c.label->setFont(wider);
        QApplication::processEvents();
        expect_shown_whole(c.label, panel);
    }
    EXPECT_EQ(dates->result_label->text(), "Format de date invalide (jj/mm/aaaa)");
}

TEST_P(TextFit, TheUnitPanelsAndTheirResults) {
    struct Case {
        PanelKey key;
        UnitPanel* panel;
        const char* first;
    };
    const Case cases[] = {
        {PanelKey::volume, window.panel<PanelKey::volume>(), "1.0 Litre = 1000.0000 Millilitre"},
        {PanelKey::length, window.panel<PanelKey::length>(), "1.0 Metre = 0.0010 Kilometre"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(panel_name(c.key));
        show(c.key);
        expect_results_shown_whole(c.panel->form, c.first);
        c.panel->amount_var.set(QStringLiteral("abc"));
        QTest::mouseClick(c.panel->form.convert, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(c.panel->form.result->text(), QStringLiteral("Erreur de conversion"));
        expect_all_fit(c.panel);
    }
}

TEST_P(TextFit, TheAboutPanel) {
    AboutPanel* panel = window.panel<PanelKey::settings>();
    show(PanelKey::settings);
    // The first line of the modes is wider than the content area even in Tahoma (about
    // 500 px at 10 pt, against 364 px): it wraps, at blanks.
    expect_all_fit(panel, {panel->modes_label});
    EXPECT_EQ(checked, 2);
    const QFontMetrics modes(panel->modes_label->font());
    for (const QString& word :
         panel->modes_label->text().split(QRegularExpression(QStringLiteral("\\s"))))
        EXPECT_LE(modes.horizontalAdvance(word), panel->modes_label->width());
}

INSTANTIATE_TEST_SUITE_P(Sizes, TextFit, testing::Values(QSize(560, 520), QSize(520, 480)),
                         [](const testing::TestParamInfo<QSize>& size) {
                             return std::to_string(size.param.width()) + "x" +
                                    std::to_string(size.param.height());
                         });

// The fonts the texts are measured in: the package's, nearest to the Windows ones.
TEST(TextFitFonts, TheNearestInstalledFamilies) {
    EXPECT_EQ(QFontInfo(main_font(10)).family().toStdString(), "DejaVu Sans Condensed");
    EXPECT_EQ(QFontInfo(main_font(10, true)).family().toStdString(), "DejaVu Sans Condensed");
    EXPECT_EQ(QFontInfo(mono_font(13)).family().toStdString(), "DejaVu Sans Mono");
}

}  // namespace
