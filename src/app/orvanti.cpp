#include "app/orvanti.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QBoxLayout>
#include <QButtonGroup>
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
#include "ui/app_info.h"
#include "ui/fields.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/panel.h"
#include "ui/style.h"
#include "ui/workarounds/announcer.h"

namespace {

enum class Section { calculator, converter, bottom };

QString heading_of(Section section) {
    switch (section) {
        case Section::calculator:
            return QStringLiteral("Calculatrice");
        case Section::converter:
            return QStringLiteral("Convertisseur");
        case Section::bottom:
            return {};
    }
    return {};
}

// What the sidebar shows of each row of the panel table, in panel order.
struct SidebarRow {
    PanelKey key;
    const char* label;
    const char* spoken;
    Section section;
};

constexpr SidebarRow SIDEBAR_ROWS[] = {
#define ORVANTI_SIDEBAR_ROW(key, Type, label, spoken, section, ...) \
    {PanelKey::key, label, spoken, Section::section},
    ORVANTI_PANEL_TABLE(ORVANTI_SIDEBAR_ROW)
#undef ORVANTI_SIDEBAR_ROW
};

// Qt gives a plain top-level QWidget the role of a client area, which screen
// readers announce as a nameless filler: the window is a window, named by the
// program's name alone, for a screen reader would spell out the brackets of the title.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return QString::fromUtf8(APP_NAME);
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* window_accessible(const QString& class_name, QObject* object) {
    if (class_name != QLatin1String("Orvanti") || !object->isWidgetType()) return nullptr;
    return new WindowAccessible(static_cast<QWidget*>(object));
}

// What assistive tools are told of the window and its sidebar entries, on top of
// what install_look() tells them of the kit's widgets; once, before the first window.
void install_window_accessibles() {
    static const bool installed = [] {
        QAccessible::installFactory(window_accessible);
        QAccessible::installFactory(sidebar_entry_accessible);
        return true;
    }();
    (void)installed;
}

}  // namespace

Orvanti::Orvanti() {
    install_window_accessibles();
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
            [this](const QKeyEvent& event) { panel(current_frame)->key_pressed(event); });
}

// Members go before children, so the panels go here: after the router, which could
// hand them a key press, and before the engine they are built over.
Orvanti::~Orvanti() {
    key_router_.reset();
    delete content;
    content = nullptr;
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

    auto* rows = tight_layout<QVBoxLayout>(sidebar);
    sidebar_group = new QButtonGroup(sidebar);  // exclusive: one entry is checked, the current one
    std::optional<Section> section;
    for (const SidebarRow& row : SIDEBAR_ROWS) {
        if (row.section != section) {
            if (row.section == Section::bottom) {
                // Takes all free height, so "Parametres" sits on the bottom edge at any size.
                auto* spacer = new QFrame(sidebar);
                spacer->setObjectName(QStringLiteral("sidebar_spacer"));
                spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
                rows->addWidget(spacer, 1);
            } else {
                _sidebar_section(heading_of(row.section));
            }
            section = row.section;
        }
        _sidebar_item(row.key, QString::fromUtf8(row.label), QString::fromUtf8(row.spoken));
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
        announcer_->announce(sidebar_entry(chosen)->accessibleName());
    });
    sidebar->layout()->addWidget(entry);
    sidebar_group->addButton(entry, static_cast<int>(index_of(key)));
    sidebar_buttons[index_of(key)] = entry;
}

void Orvanti::_build_all_frames() {
    // In panel order, each registered as soon as it is built; a builder that
    // returns another type than its row's does not compile.
#define ORVANTI_BUILD_PANEL(key, Type, label, spoken, section, ...) \
    {                                                               \
        Type* built = __VA_ARGS__;                                  \
        std::get<index_of(PanelKey::key)>(typed_panels) = built;    \
        frames[index_of(PanelKey::key)] = built;                    \
    }
    ORVANTI_PANEL_TABLE(ORVANTI_BUILD_PANEL)
#undef ORVANTI_BUILD_PANEL
}

void Orvanti::show_frame(PanelKey key) {
    Panel* chosen = panel(key);
    // Hidden panels leave the layout rather than being stacked in it: a hidden
    // panel's minimum size must not grow the content area, nor the window.
    QLayout* shown = content->layout();
    for (PanelKey other : ALL_PANELS) {
        shown->removeWidget(panel(other));
        panel(other)->hide();
        sidebar_entry(other)->rest();
    }
    shown->addWidget(chosen);
    chosen->show();
    // The group unchecks the entry that was current.
    sidebar_entry(key)->setChecked(true);
    current_frame = key;
    chosen->shown();
}
