// The nine panels, in panel order: the order of the sidebar and of building.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

enum class PanelKey {
    standard,
    scientific,
    graphing,
    programmer,
    date,
    currency,
    volume,
    length,
    settings,
};

inline constexpr std::size_t PANEL_COUNT = 9;

constexpr std::size_t index_of(PanelKey key) {
    return static_cast<std::size_t>(key);
}

// Every key, in panel order.
inline constexpr std::array<PanelKey, PANEL_COUNT> ALL_PANELS = [] {
    std::array<PanelKey, PANEL_COUNT> keys{};
    for (std::size_t i = 0; i < PANEL_COUNT; ++i) keys[i] = static_cast<PanelKey>(i);
    return keys;
}();
static_assert(ALL_PANELS.back() == PanelKey::settings, "PANEL_COUNT covers every key");

// The key's name, for messages and test names.
constexpr std::string_view panel_name(PanelKey key) {
    constexpr std::array<std::string_view, PANEL_COUNT> NAMES = {
        "standard", "scientific", "graphing", "programmer", "date",
        "currency", "volume",     "length",   "settings",
    };
    return NAMES[index_of(key)];
}
