#include "app/orvanti.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QFileInfo>
#include <QFont>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "app/app_info.h"
#include "app/fonts.h"
#include "app/key_router.h"
#include "app/palette.h"
#include "app/resources.h"
#include "app/sidebar.h"
#include "app/style.h"

// One row per panel, in panel order: it drives the sidebar, the building and the registry.
struct Orvanti::PanelDef {
    enum class Section { calculator, converter, bottom };
    QLatin1String key;
    const char* label;
    Section section;
    QFrame* (Orvanti::*build)();
};

std::span<const Orvanti::PanelDef> Orvanti::panel_table() {
    using enum PanelDef::Section;
    static constexpr PanelDef PANELS[] = {
        {panel::STANDARD, "Standard", calculator, &Orvanti::_build_standard_frame},
        {panel::SCIENTIFIC, "Scientifique", calculator, &Orvanti::_build_scientific_frame},
        {panel::GRAPHING, "Graphique", calculator, &Orvanti::_build_graphing_frame},
        {panel::PROGRAMMER, "Programmeur", calculator, &Orvanti::_build_programmer_frame},
        {panel::DATE, "Calcul de la date", calculator, &Orvanti::_build_date_frame},
        {panel::CURRENCY, "Devise", converter, &Orvanti::_build_currency_frame},
        {panel::VOLUME, "Volume", converter, &Orvanti::_build_volume_frame},
        {panel::LENGTH, "Longueur", converter, &Orvanti::_build_length_frame},
        {panel::SETTINGS, "Parametres", bottom, &Orvanti::_build_settings_frame},
    };
    return PANELS;
}

Orvanti::Orvanti() {
    setWindowTitle(
        QStringLiteral("%1 %2").arg(QString::fromUtf8(APP_NAME), QString::fromUtf8(APP_COPYRIGHT)));
    resize(560, 520);
    setMinimumSize(520, 480);
    setObjectName(QStringLiteral("orvanti"));
    setPalette(window_palette());

    const QString icon_file = resource_path(QStringLiteral("icone.ico"));
    if (QFileInfo::exists(icon_file)) {
        // A file Qt cannot read yields an icon without sizes: keep the default one.
        const QIcon icon(icon_file);
        if (!icon.availableSizes().isEmpty()) setWindowIcon(icon);
    }

    // The engine's state (expression, memory_value, display_var) is set by the
    // member initialisers, before any panel binds to it.
    _build_layout();
    _build_all_frames();
    show_frame(panel::STANDARD);

    key_router_ = new KeyRouter(this);
    qApp->installEventFilter(key_router_);

    // Start with the focus on the window itself rather than on the first
    // sidebar entry, where Space would press "Standard".
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
}

Orvanti::~Orvanti() {
    // Qt would drop the filter when the router dies, but only after our widgets are gone.
    qApp->removeEventFilter(key_router_);
}

QFrame* Orvanti::frame(const QString& key) const {
    for (const auto& [name, panel] : frames)
        if (name == key) return panel;
    Q_ASSERT_X(false, "Orvanti::frame", "unknown panel key");
    return nullptr;
}

QPushButton* Orvanti::sidebar_button(const QString& key) const {
    const auto found = sidebar_buttons.find(key);
    Q_ASSERT_X(found != sidebar_buttons.end(), "Orvanti::sidebar_button", "unknown panel key");
    return found != sidebar_buttons.end() ? found->second : nullptr;
}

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

    auto* rows = new QVBoxLayout(sidebar);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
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
        _sidebar_item(def.key, QString::fromUtf8(def.label));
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

void Orvanti::_sidebar_item(const QString& key, const QString& label) {
    auto* entry = new SidebarEntry(key, label, sidebar);
    entry->setObjectName(QStringLiteral("sidebar_item"));
    entry->setFont(main_font(9));
    // A click leaves the keyboard focus where it was, as on the keypad keys.
    entry->setFocusPolicy(Qt::TabFocus);
    if (sidebar_hover_ == nullptr) sidebar_hover_ = new SidebarHover(this);
    sidebar_hover_->watch(entry);
    connect(entry, &QPushButton::clicked, this, [this, key] { show_frame(key); });
    sidebar->layout()->addWidget(entry);
    sidebar_buttons[key] = entry;
}

void Orvanti::_build_all_frames() {
    for (const PanelDef& def : panel_table()) frames.emplace_back(def.key, (this->*def.build)());
}

QFrame* Orvanti::_make_panel() {
    auto* panel = new QFrame(content);
    panel->setObjectName(QStringLiteral("panel"));
    panel->hide();
    return panel;
}

void Orvanti::show_frame(const QString& key) {
    QFrame* chosen = frame(key);
    if (chosen == nullptr) return;  // an unknown key, asserted in debug builds
    // Hidden panels leave the layout rather than being stacked in it: a hidden
    // panel's minimum size must not grow the content area, nor the window.
    QLayout* shown = content->layout();
    for (const auto& [name, panel] : frames) {
        shown->removeWidget(panel);
        panel->hide();
        sidebar_buttons.at(name)->set_look(SidebarEntry::Look::rest);
    }
    shown->addWidget(chosen);
    chosen->show();
    sidebar_buttons.at(key)->set_look(SidebarEntry::Look::current);
    current_frame = key;
    if (key == panel::GRAPHING) QTimer::singleShot(50, this, &Orvanti::draw_graph);
}
