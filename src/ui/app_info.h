// The program's name and attribution line, shown in the title bar and on the about panel.
#pragma once

inline constexpr char APP_NAME[] = "Orvanti";
inline constexpr char APP_COPYRIGHT[] = "(c) 2026 L'equipe Orvanti";
// The attribution line as assistive tools say it.
inline constexpr char APP_COPYRIGHT_SPOKEN[] = "© 2026 L'équipe Orvanti";
