// A sidebar entry.
#pragma once

#include <QString>

#include <QAccessibleInterface>

#include "app/panel_table.h"
#include "ui/hover_button.h"

// A sidebar entry: a push button with its text on the left, inside a 1 px border
// and a margin of 4 px across and 1 px down. Its look (rest, hover, current) is
// its face, text colour and relief; held down, it shows the pressed colours. The
// window puts every entry in one exclusive QButtonGroup, under its panel key's
// index as id: the checked entry is the current one, and it keeps its look under
// the pointer while the others light up when the pointer enters them.
class SidebarEntry : public HoverButton {
    Q_OBJECT

public:
    // `spoken` is the label as assistive tools say it, where the label on screen
    // goes without its accents.
    SidebarEntry(PanelKey key, const QString& label, const QString& spoken, QWidget* parent);

    // The panel it shows.
    PanelKey panel_key() const { return key_; }

    enum class Look { rest, hover, current };
    Look look() const;
    bool is_current() const { return isChecked(); }

    // Forgets the pointer: an entry that is not current rests, even under the
    // pointer, and lights up again when the pointer next enters it.
    void rest();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    // Clicked, pressed with the keyboard or reached with an arrow: the window
    // shows its panel.
    void chosen(PanelKey key);

protected:
    void paintEvent(QPaintEvent*) override;
    // Up and Down (and Left and Right) choose the entry above or below in the
    // group, round the list, as in a group of radio buttons.
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void pointer_over(bool over) override;

private:
    void show_look();

    static constexpr int MARGIN_X = 4, MARGIN_Y = 1, BORDER = 1, PAD_X = 10, PAD_Y = 5;
    PanelKey key_;
    bool hovered_ = false;
};

// What assistive tools are told of a sidebar entry: a radio button of the group
// of entries, checked while its panel is on show (a screen reader says the
// checked state of a radio button, not the selected state of a tab). The factory
// the window installs.
QAccessibleInterface* sidebar_entry_accessible(const QString& class_name, QObject* object);
