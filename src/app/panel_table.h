// The panel table: every panel, written once, in panel order (the order
// of the sidebar and of building). The key, its name, the panel's type, the
// sidebar label and spoken label, the sidebar section and the builder all come
// from this one list; the key enum, the count, the names, the window's typed
// pointers, its sidebar and its building are made from it.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// One row per panel: ROW(key, type, label, spoken label, section, builder...).
// The spoken label is the label as assistive tools say it, with the accents the
// screen lacks. The section is the sidebar heading the entry sits under, or
// `bottom`, alone at the sidebar's bottom edge. The builder is an expression of
// the window's `engine_` and `content`, returning the panel of that type.
// A converter over a new table is one more row here, built by _build_unit_frame.
// clang-format off
#define ORVANTI_PANEL_TABLE(ROW)                                                          \
    ROW(standard,   KeypadPanel,     "Standard",          "Standard",          calculator, \
        KeypadPanel::_build_standard_frame(engine_, content))                              \
    ROW(scientific, KeypadPanel,     "Scientifique",      "Scientifique",      calculator, \
        KeypadPanel::_build_scientific_frame(engine_, content))                            \
    ROW(graphing,   GraphPanel,      "Graphique",         "Graphique",         calculator, \
        GraphPanel::_build_graphing_frame(content))                                        \
    ROW(programmer, ProgrammerPanel, "Programmeur",       "Programmeur",       calculator, \
        ProgrammerPanel::_build_programmer_frame(content))                                 \
    ROW(date,       DatePanel,       "Calcul de la date", "Calcul de la date", calculator, \
        DatePanel::_build_date_frame(content))                                             \
    ROW(currency,   CurrencyPanel,   "Devise",            "Devise",            converter,  \
        CurrencyPanel::_build_currency_frame(content))                                     \
    ROW(volume,     UnitPanel,       "Volume",            "Volume",            converter,  \
        UnitPanel::_build_volume_frame(content))                                           \
    ROW(length,     UnitPanel,       "Longueur",          "Longueur",          converter,  \
        UnitPanel::_build_length_frame(content))                                           \
    ROW(settings,   AboutPanel,      "Parametres",        "Paramètres",        bottom,     \
        AboutPanel::_build_settings_frame(resource_path(QStringLiteral("moi.png")), content))
// clang-format on

// The key of a panel: what `current_frame` holds and the registry is indexed by.
enum class PanelKey {
#define ORVANTI_PANEL_KEY(key, ...) key,
    ORVANTI_PANEL_TABLE(ORVANTI_PANEL_KEY)
#undef ORVANTI_PANEL_KEY
};

inline constexpr std::size_t PANEL_COUNT = 0
#define ORVANTI_PANEL_ONE(...) +1
    ORVANTI_PANEL_TABLE(ORVANTI_PANEL_ONE)
#undef ORVANTI_PANEL_ONE
    ;

constexpr std::size_t index_of(PanelKey key) {
    return static_cast<std::size_t>(key);
}

// Every key, in panel order.
inline constexpr std::array<PanelKey, PANEL_COUNT> ALL_PANELS = {
#define ORVANTI_PANEL_KEY(key, ...) PanelKey::key,
    ORVANTI_PANEL_TABLE(ORVANTI_PANEL_KEY)
#undef ORVANTI_PANEL_KEY
};

// The key's name ("graphing"), for messages and test names.
constexpr std::string_view panel_name(PanelKey key) {
    constexpr std::array<std::string_view, PANEL_COUNT> NAMES = {
#define ORVANTI_PANEL_NAME(key, ...) #key,
        ORVANTI_PANEL_TABLE(ORVANTI_PANEL_NAME)
#undef ORVANTI_PANEL_NAME
    };
    return NAMES[index_of(key)];
}
