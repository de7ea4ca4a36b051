// Helpers for the tests that click a keypad's keys.
#pragma once

#include <QString>
#include <initializer_list>
#include <vector>

#include "keypad/keypad_panel.h"

namespace widget_test {

// Keys clicked in turn on a keypad panel, and the display text after the last one.
struct Sequence {
    std::vector<QString> keys;
    QString display;
};

// The labels of `keys`, each followed by a blank, for naming a failing sequence.
QString joined(const std::vector<QString>& keys);

// Clicks the keys labelled `labels` on `keypad`, in order; a label it lacks fails the test.
void click_keys(KeypadPanel& keypad, std::initializer_list<const char*> labels);
void click_keys(KeypadPanel& keypad, const std::vector<QString>& labels);

}  // namespace widget_test
