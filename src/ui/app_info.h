// The program's name and attribution line, shown in the title bar and on the about panel.
#pragma once

inline constexpr char APP_NAME[] = "Orvanti";
inline constexpr char APP_COPYRIGHT[] = "(c) 2026 L'equipe Orvanti";

// One name for the program on the desktop: its desktop file (APP_ID.desktop), its
// AppStream id and, set by main() as the desktop file name, its Wayland app id. On
// X11 the window's class stays the program's name, "orvanti", which the desktop file
// names as StartupWMClass.
inline constexpr char APP_ID[] = "org.orvanti.Orvanti";
