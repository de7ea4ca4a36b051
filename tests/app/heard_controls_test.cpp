// What a screen reader learns from the converters' lists, the about panel and an
// entry field reached with Tab, read through QAccessible and the events Qt sends.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <vector>

#include "about/about_panel.h"
#include "app/sidebar.h"
#include "app/window_test_support.h"
#include "convert/converter_form.h"
#include "convert/currency_panel.h"
#include "convert/unit_panel.h"
#include "graph/graph_panel.h"
#include "keypad/keypad_panel.h"
#include "tools/date_panel.h"
#include "tools/programmer_panel.h"
#include "ui/accessible_events.h"

namespace {

using widget_test::accessible;

using enum PanelKey;
using Texts = std::vector<QString>;

class HeardControls : public widget_test::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        for (PanelKey key : ALL_PANELS) connect_announce(window.panel(key));
    }

    void connect_announce(Panel* panel) {
        QObject::connect(panel, &Panel::announce, &window,
                         [this](const QString& text) { announced.push_back(text); });
    }

    // The form of a converter panel.
    const ConverterForm& form(PanelKey key) {
        if (key == currency) return window.panel<currency>()->form;
        if (key == volume) return window.panel<volume>()->form;
        return window.panel<length>()->form;
    }

    Texts announced;
    widget_test::AccessibleEvents events;
};

// Named "De" and "Vers" (their labels say it with the colon), valued by the item shown,
// which is also their text: Orca says "De : liste déroulante. EUR."
TEST_F(HeardControls, AListIsNamedAndValuedByItsItem) {
    struct Case {
        PanelKey panel;
        QString from;
        QString to;
    };
    for (const Case& c : {Case{currency, "EUR", "USD"}, Case{volume, "Litre", "Millilitre"},
                          Case{length, "Mètre", "Kilomètre"}}) {
        SCOPED_TRACE(panel_name(c.panel));
        show(c.panel);
        for (auto [list, name, item] : {std::tuple{form(c.panel).from, "De", c.from},
                                        std::tuple{form(c.panel).to, "Vers", c.to}}) {
            QAccessibleInterface* seen = accessible(list);
            ASSERT_NE(seen, nullptr);
            EXPECT_EQ(seen->role(), QAccessible::ComboBox);
            EXPECT_EQ(seen->text(QAccessible::Name), name);
            EXPECT_EQ(seen->text(QAccessible::Value), item);
            QAccessibleTextInterface* text = seen->textInterface();
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->characterCount(), item.size());
            EXPECT_EQ(text->text(0, text->characterCount()), item);
            int start = -1;
            int end = -1;
            EXPECT_EQ(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end), item);
            EXPECT_EQ(end, item.size());
            EXPECT_TRUE(seen->state().expandable);
            EXPECT_TRUE(seen->state().collapsed);
            // Its items are its one child, which names it as the parent.
            ASSERT_EQ(seen->childCount(), 1);
            EXPECT_EQ(seen->child(0)->parent(), seen);
            EXPECT_EQ(seen->child(0)->childCount(), list->count());
            // Labelled by its caption, which Orca says first.
            const auto labels = seen->relations(QAccessible::Label);
            ASSERT_EQ(labels.size(), 1);
            EXPECT_EQ(labels[0].first->text(QAccessible::Name), QString(name) + " :");
        }
    }
}

// On the closed list the arrow keys, Home, End and a letter change the item in silence for
// Orca: the panel says the new one, and the list's text follows.
TEST_F(HeardControls, AChangeOnTheClosedListIsSaid) {
    show(length);
    QComboBox* list = form(length).from;
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_End);
    QTest::keyClick(list, Qt::Key_Home);
    QTest::keyClick(list, Qt::Key_Y);
    EXPECT_EQ(announced, (Texts{"Kilomètre", "Centimètre", "Kilomètre", "Pouce", "Mètre", "Yard"}));
    EXPECT_EQ(window.panel<length>()->from_var.get(), "Yard");
    EXPECT_EQ(accessible(list)->textInterface()->text(0, 4), "Yard");
    const auto updates = events.of(QAccessible::TextUpdated, list);
    ASSERT_EQ(updates.size(), 6u);
    EXPECT_EQ(updates.back().text, "Yard");
    // Down at the last item changes nothing and says nothing.
    announced.clear();
    QTest::keyClick(list, Qt::Key_End);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(announced, Texts{"Pouce"});
}

// Picked from the open list, the item is said by the list itself when it gets the focus
// back: the panel says nothing more. Nor when the program sets the value.
TEST_F(HeardControls, APickFromTheOpenListIsNotSaidTwice) {
    show(currency);
    QComboBox* list = form(currency).to;
    list->setFocus();
    list->showPopup();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->view()->isVisible(); }));
    QTest::keyClick(list->view(), Qt::Key_Down);
    QTest::keyClick(list->view(), Qt::Key_Return);
    EXPECT_FALSE(list->view()->isVisible());
    EXPECT_EQ(list->currentText(), "GBP");
    EXPECT_EQ(accessible(list)->text(QAccessible::Value), "GBP");
    window.panel<currency>()->currency_to.set("JPY");
    EXPECT_EQ(list->currentText(), "JPY");
    EXPECT_EQ(announced, Texts{});
    EXPECT_TRUE(events.of(QAccessible::TextUpdated, list).empty());
}

// After the sidebar, Tab reaches the name, the attribution and the modes, then goes back to
// the sidebar: each is said as it reads, the attribution with its accent and sign.
TEST_F(HeardControls, TabReadsTheAboutPanelLineByLine) {
    show(settings);
    window.sidebar_entry(settings)->setFocus();
    const Texts expected{
        "Orvanti", "© 2026 L'équipe Orvanti",
        "Modes disponibles : Standard, Scientifique, Graphique, Programmeur, Calcul de la date.\n"
        "Convertisseurs : Devise, Volume, Longueur."};
    AboutPanel* about = window.panel<settings>();
    const std::vector<QLabel*> lines{about->name_label, about->copyright_label, about->modes_label};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), lines[i]);
        QAccessibleInterface* seen = accessible(lines[i]);
        EXPECT_EQ(seen->role(), QAccessible::StaticText);
        EXPECT_EQ(seen->text(QAccessible::Name), expected[i]);
        EXPECT_TRUE(seen->state().focused);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(window.sidebar_entry(standard)));
}

// Reached with Tab, a field is told focused before its text is selected, so that a screen
// reader says the text once, with the field (Qt 6.4 tells of the selection first, and Orca
// says it on its own); the whole text is still selected, as Tab always does.
TEST_F(HeardControls, AFieldReachedWithTabIsFocusedBeforeItsTextIsSelected) {
    struct Case {
        PanelKey panel;
        QLineEdit* (*field)(Orvanti&);
    };
    const Case cases[] = {
        {standard, [](Orvanti& w) { return w.panel<standard>()->display; }},
        {graphing, [](Orvanti& w) { return w.panel<graphing>()->graph_entry; }},
        {programmer, [](Orvanti& w) { return w.panel<programmer>()->prog_entry; }},
        {date, [](Orvanti& w) { return w.panel<date>()->start_entry; }},
        {currency, [](Orvanti& w) { return w.panel<currency>()->form.amount; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(panel_name(c.panel));
        show(c.panel);
        QLineEdit* field = c.field(window);
        window.sidebar_entry(settings)->setFocus();
        events.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), field);
        ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasSelectedText(); }));
        EXPECT_EQ(field->selectedText(), field->text());
        const std::vector<QAccessible::Event> told =
            events.order(field, {QAccessible::Focus, QAccessible::TextSelectionChanged});
        EXPECT_EQ(told, (std::vector<QAccessible::Event>{QAccessible::Focus,
                                                         QAccessible::TextSelectionChanged}));
    }
}

}  // namespace
