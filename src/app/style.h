// The window's one style sheet. Widgets pick their rules by object name and
// dynamic properties, so a colour change is a property change plus a repolish.
#pragma once

#include <QString>

class QWidget;

QString window_style_sheet();

// Sets a dynamic property and lets the style sheet re-match the widget.
void set_style_property(QWidget* widget, const char* name, const QVariant& value);
