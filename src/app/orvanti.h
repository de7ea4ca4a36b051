// The one main window: the sidebar, the content area and the registry of the
// nine panels, over the calculator engine both keypads share. It navigates: each
// panel is a class of its own folder that owns its state and operations.
#pragma once

#include <QWidget>
#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <tuple>

#include "app/panel_key.h"
#include "engine/engine.h"

class AboutPanel;
class Announcer;
class CurrencyPanel;
class DatePanel;
class GraphPanel;
class KeypadPanel;
class KeyRouter;
class Panel;
class ProgrammerPanel;
class QFrame;
class SidebarEntry;
class UnitPanel;

class Orvanti : public QWidget {
    Q_OBJECT

public:
    Orvanti();
    ~Orvanti() override;

    // The only place that shows and hides panels.
    void show_frame(PanelKey key);

    PanelKey shown_panel() const { return current_frame; }
    Panel* frame(PanelKey key) const { return frames[index_of(key)]; }
    SidebarEntry* sidebar_button(PanelKey key) const { return sidebar_buttons[index_of(key)]; }

    // A panel by its own type: panel<PanelKey::graphing>() is the GraphPanel.
    template <PanelKey key>
    auto* panel() const {
        return std::get<index_of(key)>(typed_panels);
    }

    CalculatorEngine& engine() { return engine_; }

    QFrame* sidebar = nullptr;
    QFrame* content = nullptr;

private:
    struct PanelDef;
    static std::span<const PanelDef> panel_table();

    void _build_layout();
    void _sidebar_section(const QString& title);
    void _sidebar_item(PanelKey key, const QString& label, const QString& spoken);
    void _build_all_frames();

    // Records a panel the table has built, under its own type and as a Panel.
    template <PanelKey key, typename P>
    Panel* _register(P* built);

    // Made before any panel is built over it; outlives them (~Orvanti).
    CalculatorEngine engine_;

    // Indexed by PanelKey, in panel order: the same panels twice, by their own
    // types and as what the window shows.
    std::tuple<KeypadPanel*, KeypadPanel*, GraphPanel*, ProgrammerPanel*, DatePanel*,
               CurrencyPanel*, UnitPanel*, UnitPanel*, AboutPanel*>
        typed_panels{};
    std::array<Panel*, PANEL_COUNT> frames{};
    std::array<SidebarEntry*, PANEL_COUNT> sidebar_buttons{};
    PanelKey current_frame = PanelKey::standard;
    std::unique_ptr<KeyRouter> key_router_;
    // Says what a screen reader would not hear otherwise: the panel chosen, and
    // the results that panels announce.
    Announcer* announcer_ = nullptr;
};
