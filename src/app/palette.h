// Colours and fonts shared by every panel.
#pragma once

inline constexpr char BG[] = "#ECE9D8";
inline constexpr char BG_SIDEBAR[] = "#D4D0C8";
inline constexpr char BG_ENTRY[] = "#FFFFFF";
inline constexpr char FG[] = "#000000";
inline constexpr char ACCENT[] = "#316AC5";
inline constexpr char BTN_BG[] = "#ECE9D8";
inline constexpr char BTN_HOVER[] = "#E0ECFF";
inline constexpr char DANGER[] = "#C1272D";

// Faces of the keypads' memory and operator keys.
inline constexpr char MEMORY_FACE[] = "#D4D0C8";
inline constexpr char OPERATOR_FACE[] = "#C9DAF8";

// Text colours: on ACCENT faces; sidebar headings; results (programmer values,
// date difference, conversions); programmer base names; the currency note; the
// about panel's attribution.
inline constexpr char WHITE[] = "#FFFFFF";
inline constexpr char HEADING_FG[] = "#0A246A";
inline constexpr char RESULT_FG[] = "#0A6E0A";
inline constexpr char BASE_NAME_FG[] = "#AAAAAA";
inline constexpr char NOTE_FG[] = "#888888";
inline constexpr char COPYRIGHT_FG[] = "#555555";

// Edges of the raised, sunken, ridge and groove reliefs.
inline constexpr char EDGE_LIGHT[] = "#FFFFFF";
inline constexpr char EDGE_MID[] = "#A0A0A0";
inline constexpr char EDGE_DARK[] = "#808080";
inline constexpr char EDGE_SHADOW[] = "#404040";

// Windows families; install_fonts() maps them onto fonts this machine has.
inline constexpr char FONT_MAIN[] = "Tahoma";
inline constexpr char FONT_MONO[] = "Consolas";

// Registers substitutes for the two families with Qt's font matcher, so that a
// machine without them still gets a clean sans-serif and a fixed-width face, and
// makes FONT_MAIN 9 pt the application's default font. Idempotent.
void install_fonts();
