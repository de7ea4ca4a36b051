// Colours shared by every panel, as 0xRRGGBB: QColor(BG) is opaque. QRgb is a
// plain unsigned int, so nothing but the names tells a colour from a number.
#pragma once

#include <QRgb>

inline constexpr QRgb BG = 0xECE9D8;
inline constexpr QRgb BG_SIDEBAR = 0xD4D0C8;
inline constexpr QRgb BG_ENTRY = 0xFFFFFF;
inline constexpr QRgb FG = 0x000000;
inline constexpr QRgb ACCENT = 0x316AC5;
inline constexpr QRgb BTN_BG = 0xECE9D8;
inline constexpr QRgb BTN_HOVER = 0xE0ECFF;
inline constexpr QRgb DANGER = 0xC1272D;

// Faces of the keypads' memory and operator keys.
inline constexpr QRgb MEMORY_FACE = 0xD4D0C8;
inline constexpr QRgb OPERATOR_FACE = 0xC9DAF8;

// Text colours: on ACCENT faces; sidebar headings; results (programmer values,
// date difference, conversions); programmer base names; the currency note; the
// about panel's attribution.
inline constexpr QRgb WHITE = 0xFFFFFF;
inline constexpr QRgb HEADING_FG = 0x0A246A;
inline constexpr QRgb RESULT_FG = 0x0A6E0A;
inline constexpr QRgb BASE_NAME_FG = 0xAAAAAA;
inline constexpr QRgb NOTE_FG = 0x888888;
inline constexpr QRgb COPYRIGHT_FG = 0x555555;

// Edges of the raised, sunken, ridge and groove reliefs.
inline constexpr QRgb EDGE_LIGHT = 0xFFFFFF;
inline constexpr QRgb EDGE_MID = 0xA0A0A0;
inline constexpr QRgb EDGE_DARK = 0x808080;
inline constexpr QRgb EDGE_SHADOW = 0x404040;
