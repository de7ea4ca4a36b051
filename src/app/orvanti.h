// The one main window: the sidebar, the content area and the registry of the
// panels of the panel table, over the calculator engine both keypads share. It
// navigates: each panel is a class of its own folder that owns its state and
// operations. The given names keep their words: a frame is a panel (`frames`,
// the registry; `current_frame`, `show_frame`, `_build_all_frames` and the
// builders `_build_*_frame`), and a sidebar button or item is a SidebarEntry
// (`sidebar_buttons`, `_sidebar_item`).
#pragma once

#include <QWidget>
#include <array>
#include <cstddef>
#include <memory>
#include <tuple>
#include <utility>

#include "app/panel_table.h"
#include "engine/engine.h"

class Announcer;
class KeyRouter;
class Panel;
class QButtonGroup;
class QFrame;
class SidebarEntry;
#define ORVANTI_PANEL_CLASS(key, Type, ...) class Type;
ORVANTI_PANEL_TABLE(ORVANTI_PANEL_CLASS)
#undef ORVANTI_PANEL_CLASS

class Orvanti : public QWidget {
    Q_OBJECT

public:
    Orvanti();
    ~Orvanti() override;

    // The only place that shows and hides panels.
    void show_frame(PanelKey key);

    PanelKey shown_panel() const { return current_frame; }
    Panel* panel(PanelKey key) const { return frames[index_of(key)]; }
    SidebarEntry* sidebar_entry(PanelKey key) const { return sidebar_buttons[index_of(key)]; }

    // A panel by its own type: panel<PanelKey::graphing>() is the GraphPanel.
    template <PanelKey key>
    auto* panel() const {
        return std::get<index_of(key)>(typed_panels);
    }

    // Calls `visit(key, panel)` for every panel in panel order, each by its own
    // type, so that a visitor overloaded by type serves every row of the table.
    template <typename Visit>
    void for_each_panel(Visit&& visit) const {
        [&]<std::size_t... i>(std::index_sequence<i...>) {
            (visit(ALL_PANELS[i], std::get<i>(typed_panels)), ...);
        }
        (std::make_index_sequence<PANEL_COUNT>{});
    }

    CalculatorEngine& engine() { return engine_; }

    QFrame* sidebar = nullptr;
    QFrame* content = nullptr;

private:
    void _build_layout();
    void _sidebar_section(const QString& title);
    void _sidebar_item(PanelKey key, const QString& label, const QString& spoken);
    void _build_all_frames();

    // Made before any panel is built over it; outlives them (~Orvanti).
    CalculatorEngine engine_;

    // A pointer per row of the table, by the row's type (the leading void takes
    // the comma the table's first row writes).
    template <typename Skip, typename... P>
    using Pointers = std::tuple<P*...>;
#define ORVANTI_PANEL_TYPE(key, Type, ...) , Type
    Pointers<void ORVANTI_PANEL_TABLE(ORVANTI_PANEL_TYPE)> typed_panels{};
#undef ORVANTI_PANEL_TYPE

    // Indexed by PanelKey: the panels as the window shows them, and their entries.
    std::array<Panel*, PANEL_COUNT> frames{};
    std::array<SidebarEntry*, PANEL_COUNT> sidebar_buttons{};
    // Makes the entries one exclusive choice, each under its key's index as id.
    QButtonGroup* sidebar_group = nullptr;
    PanelKey current_frame = PanelKey::standard;
    std::unique_ptr<KeyRouter> key_router_;
    // Says what a screen reader would not hear otherwise: the panel chosen, and
    // the results that panels announce.
    Announcer* announcer_ = nullptr;
};
