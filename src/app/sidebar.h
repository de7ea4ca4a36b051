// The sidebar's entries and their hover.
#pragma once

#include <QObject>
#include <QPushButton>
#include <QString>
#include <vector>

class Orvanti;

// A sidebar entry: a push button with its text on the left, inside a 1 px border
// and a margin of 4 px across and 1 px down. Its look (rest, hover, current) is
// its face, text colour and relief; held down, it shows the pressed colours.
class SidebarEntry : public QPushButton {
public:
    enum class Look { rest, hover, current };

    // Checked while its panel is on show, so that assistive tools can tell which
    // one is: the looks say it with colours only.
    SidebarEntry(const QString& key, const QString& label, QWidget* parent);

    // The key of the panel it shows.
    const QString& panel_key() const { return key_; }

    void set_look(Look look) {
        if (look != look_) apply(look);
    }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    // Only show_frame checks an entry: a click on the current one leaves it checked.
    void nextCheckState() override {}

    void paintEvent(QPaintEvent*) override;

private:
    void apply(Look look);

    static constexpr int MARGIN_X = 4, MARGIN_Y = 1, BORDER = 1, PAD_X = 10, PAD_Y = 5;
    QString key_;
    Look look_ = Look::rest;
};

// Hover on the sidebar entries it watches, decided by the panel on show at the moment of the
// event: the current entry keeps its look, the others light up under the pointer.
// Qt holds Leave back while a button is held, so a drag off an entry is caught
// on the mouse moves of the press.
class SidebarHover : public QObject {
public:
    explicit SidebarHover(Orvanti* window);

    void watch(SidebarEntry* entry);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Orvanti* window_;
    std::vector<SidebarEntry*> entries_;
};
