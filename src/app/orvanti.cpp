#include "app/orvanti.h"

#include <QBoxLayout>
#include <QFont>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <optional>

#include "about/about_panel.h"
#include "app/key_router.h"
#include "app/resources.h"
#include "app/sidebar.h"
#include "convert/currency_panel.h"
#include "convert/unit_panel.h"
#include "graph/graph_panel.h"
#include "keypad/keypad_panel.h"
#include "tools/date_panel.h"
#include "tools/programmer_panel.h"
#include "ui/announcer.h"
#include "ui/app_info.h"
#include "ui/fields.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/panel.h"
#include "ui/style.h"

// One row per panel, in panel order: it drives the sidebar, the building and the registry.
struct Orvanti::PanelDef {
    enum class Section { calculator, converter, bottom };
    PanelKey key;
    const char* label;
    Section section;
    // Builds the panel inside `window.content` and registers it.
    Panel* (*build)(Orvanti& window);
    // The label as assistive tools say it, where the one on screen lacks its accents.
    const char* spoken = nullptr;
};

template <PanelKey key, typename P>
Panel* Orvanti::_register(P* built) {
    std::get<index_of(key)>(typed_panels) = built;  // a panel of the wrong type does not compile
    return built;
}

std::span<const Orvanti::PanelDef> Orvanti::panel_table() {
    using enum PanelDef::Section;
    using enum PanelKey;
    static constexpr PanelDef PANELS[] = {
        {standard, "Standard", calculator,
         [](Orvanti& w) {
             return w._register<standard>(KeypadPanel::_build_standard_frame(w.engine_, w.content));
         }},
        {scientific, "Scientifique", calculator,
         [](Orvanti& w) {
             return w._register<scientific>(
                 KeypadPanel::_build_scientific_frame(w.engine_, w.content));
         }},
        {graphing, "Graphique", calculator,
         [](Orvanti& w) {
             return w._register<graphing>(GraphPanel::_build_graphing_frame(w.content));
         }},
        {programmer, "Programmeur", calculator,
         [](Orvanti& w) {
             return w._register<programmer>(ProgrammerPanel::_build_programmer_frame(w.content));
         }},
        {date, "Calcul de la date", calculator,
         [](Orvanti& w) { return w._register<date>(DatePanel::_build_date_frame(w.content)); }},
        {currency, "Devise", converter,
         [](Orvanti& w) {
             return w._register<currency>(CurrencyPanel::_build_currency_frame(w.content));
         }},
        {volume, "Volume", converter,
         [](Orvanti& w) { return w._register<volume>(UnitPanel::_build_volume_frame(w.content)); }},
        {length, "Longueur", converter,
         [](Orvanti& w) { return w._register<length>(UnitPanel::_build_length_frame(w.content)); }},
        {settings, "Parametres", bottom,
         [](Orvanti& w) {
             return w._register<settings>(AboutPanel::_build_settings_frame(
                 resource_path(QStringLiteral("moi.png")), w.content));
         },
         "Paramètres"},
    };
    static_assert(std::size(PANELS) == PANEL_COUNT);
    static_assert(std::tuple_size_v<decltype(typed_panels)> == PANEL_COUNT);
    static_assert(
        [] {
            for (std::size_t i = 0; i < PANEL_COUNT; ++i)
                if (PANELS[i].key != ALL_PANELS[i]) return false;
            return true;
        }(),
        "the table lists the panels in panel order");
    return PANELS;
}

Orvanti::Orvanti() {
    setWindowTitle(
        QStringLiteral("%1 %2").arg(QString::fromUtf8(APP_NAME), QString::fromUtf8(APP_COPYRIGHT)));
    resize(560, 520);
    setMinimumSize(520, 480);
    setObjectName(QStringLiteral("orvanti"));
    setPalette(window_palette());

    // A file that cannot be read leaves the default icon.
    const QIcon icon = load_window_icon(resource_path(QStringLiteral("icone.ico")));
    if (!icon.isNull()) setWindowIcon(icon);

    announcer_ = new Announcer(this);
    _build_layout();
    _build_all_frames();
    for (Panel* panel : frames) connect(panel, &Panel::announce, announcer_, &Announcer::announce);
    show_frame(PanelKey::standard);

    key_router_ = std::make_unique<KeyRouter>(this);
    connect(key_router_.get(), &KeyRouter::key_pressed, this,
            [this](const QKeyEvent& event) { frame(current_frame)->key_pressed(event); });
}

// The router is a member, not a child: it goes before the panels a key press could reach.
Orvanti::~Orvanti() = default;

void Orvanti::_build_layout() {
    auto* panes = new QHBoxLayout(this);
    panes->setContentsMargins(0, 0, 0, 0);
    panes->setSpacing(2);  // the gap where the window background shows

    sidebar = new QFrame(this);
    sidebar->setObjectName(QStringLiteral("sidebar"));
    // A 2 px ridge: Qt draws a raised box one pixel wide as a ridge.
    sidebar->setFrameStyle(QFrame::Box | QFrame::Raised);
    sidebar->setLineWidth(1);
    sidebar->setMidLineWidth(0);
    sidebar->setAutoFillBackground(true);
    set_colours(sidebar, {{QPalette::Window, BG_SIDEBAR}});
    sidebar->setFixedWidth(170);
    panes->addWidget(sidebar);

    content = new QFrame(this);
    content->setObjectName(QStringLiteral("content"));
    content->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);  // 2 px, sunken
    panes->addWidget(content, 1);

    auto* rows = tight_layout<QVBoxLayout>(sidebar);
    using enum PanelDef::Section;
    std::optional<PanelDef::Section> section;
    for (const PanelDef& def : panel_table()) {
        if (def.section != section) {
            if (def.section == calculator) _sidebar_section(QStringLiteral("Calculatrice"));
            if (def.section == converter) _sidebar_section(QStringLiteral("Convertisseur"));
            if (def.section == bottom) {
                // Takes all free height, so "Parametres" sits on the bottom edge at any size.
                auto* spacer = new QFrame(sidebar);
                spacer->setObjectName(QStringLiteral("sidebar_spacer"));
                spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
                rows->addWidget(spacer, 1);
            }
            section = def.section;
        }
        _sidebar_item(def.key, QString::fromUtf8(def.label),
                      QString::fromUtf8(def.spoken != nullptr ? def.spoken : def.label));
    }

    auto* shown = new QVBoxLayout(content);
    shown->setContentsMargins(10, 10, 10, 10);
    shown->setSpacing(0);
}

void Orvanti::_sidebar_section(const QString& title) {
    auto* heading = new QLabel(title, sidebar);
    heading->setObjectName(QStringLiteral("sidebar_heading"));
    set_text_colour(heading, HEADING_FG);
    heading->setFont(main_font(9, true));
    heading->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    heading->setContentsMargins(10, 10, 10, 2);
    sidebar->layout()->addWidget(heading);
}

void Orvanti::_sidebar_item(PanelKey key, const QString& label, const QString& spoken) {
    auto* entry = new SidebarEntry(key, label, spoken, sidebar);
    entry->setObjectName(QStringLiteral("sidebar_item"));
    entry->setFont(main_font(9));
    // A click leaves the keyboard focus where it was, as on the keypad keys.
    entry->setFocusPolicy(Qt::TabFocus);
    connect(entry, &SidebarEntry::chosen, this, [this](PanelKey chosen) {
        show_frame(chosen);
        // Heard wherever the focus is: a click leaves it where it was.
        announcer_->announce(sidebar_button(chosen)->accessibleName());
    });
    sidebar->layout()->addWidget(entry);
    sidebar_buttons[index_of(key)] = entry;
}

void Orvanti::_build_all_frames() {
    for (const PanelDef& def : panel_table()) frames[index_of(def.key)] = def.build(*this);
}

void Orvanti::show_frame(PanelKey key) {
    Panel* chosen = frame(key);
    // Hidden panels leave the layout rather than being stacked in it: a hidden
    // panel's minimum size must not grow the content area, nor the window.
    QLayout* shown = content->layout();
    for (PanelKey other : ALL_PANELS) {
        shown->removeWidget(frame(other));
        frame(other)->hide();
        sidebar_button(other)->set_current(false);
    }
    shown->addWidget(chosen);
    chosen->show();
    sidebar_button(key)->set_current(true);
    current_frame = key;
    chosen->shown();
}
