// The two font families every panel uses, and the fonts made from them.
#pragma once

#include <QFont>

// Windows families; install_fonts() maps them onto fonts this machine has.
inline constexpr char FONT_MAIN[] = "Tahoma";
inline constexpr char FONT_MONO[] = "Consolas";

// Registers substitutes for the two families with Qt's font matcher, so that a
// machine without them gets the user's own fontconfig alias for them if there is
// one, else the installed faces nearest in width, and makes FONT_MAIN 9 pt the
// application's default font. Idempotent.
void install_fonts();

// FONT_MAIN at `points`, bold or normal.
QFont main_font(int points, bool bold = false);

// FONT_MONO at `points`.
QFont mono_font(int points);
