// Helpers for the widget tests: finding keys by their label, clicking them,
// and reading the colours a widget is really painted with.
#pragma once

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <initializer_list>

#include "app/orvanti.h"

namespace widget_test {

// The one push button labelled `label` inside `panel` (nullptr when there is none or several).
QPushButton* find_button(QWidget* panel, const QString& label);

// The display field of a keypad panel.
QLineEdit* display_of(QWidget* panel);

// Shows `panel_key` and clicks the keys labelled `labels` on it, in order.
void click_keys(Orvanti& window, const QString& panel_key,
                std::initializer_list<const char*> labels);
void click_keys(Orvanti& window, const QString& panel_key, const std::vector<QString>& labels);

// The widget as it is painted now.
QImage snapshot(QWidget* widget);

// Colour of the pixel at (x, y) of the painted widget; negative coordinates count from
// the right or bottom edge (-1 is the last column or row).
QColor pixel(QWidget* widget, int x, int y);

}  // namespace widget_test
