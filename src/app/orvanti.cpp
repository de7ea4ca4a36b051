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
#include "app/palette.h"
#include "app/resources.h"
#include "app/style.h"

namespace {

// Hands every key press of the window to Orvanti::_on_key, once, after the
// focused widget (and the parents it propagated to) have handled it.
class KeyRouter : public QObject {
public:
    explicit KeyRouter(Orvanti* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || routing_ || !watched->isWidgetType()) return false;
        if (static_cast<QWidget*>(watched)->window() != window_) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        routing_ = true;
        QCoreApplication::sendEvent(watched, key);  // the widget's own handling first
        routing_ = false;
        window_->_on_key(*key);
        key->accept();  // delivered; stops Qt propagating it to the parents a second time
        return true;
    }

private:
    Orvanti* window_;
    bool routing_ = false;
};

// Looks of a sidebar entry, matched by the style sheet.
constexpr char LOOK_REST[] = "rest";
constexpr char LOOK_HOVER[] = "hover";
constexpr char LOOK_CURRENT[] = "current";

}  // namespace

Orvanti::Orvanti() {
    install_fonts();
    setWindowTitle(
        QStringLiteral("%1 %2").arg(QString::fromUtf8(APP_NAME), QString::fromUtf8(APP_COPYRIGHT)));
    resize(560, 520);
    setMinimumSize(520, 480);
    setObjectName(QStringLiteral("orvanti"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(window_style_sheet());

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
    show_frame(QStringLiteral("standard"));

    auto* router = new KeyRouter(this);
    qApp->installEventFilter(router);
    key_router_ = router;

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
    return nullptr;
}

void Orvanti::_build_layout() {
    auto* panes = new QHBoxLayout(this);
    panes->setContentsMargins(0, 0, 0, 0);
    panes->setSpacing(2);  // the gap where the window background shows

    sidebar = new QFrame(this);
    sidebar->setObjectName(QStringLiteral("sidebar"));
    sidebar->setFrameShape(QFrame::StyledPanel);
    sidebar->setFixedWidth(170);
    panes->addWidget(sidebar);

    content = new QFrame(this);
    content->setObjectName(QStringLiteral("content"));
    content->setFrameShape(QFrame::StyledPanel);
    panes->addWidget(content, 1);

    auto* rows = new QVBoxLayout(sidebar);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    _sidebar_section(QStringLiteral("Calculatrice"));
    _sidebar_item(QStringLiteral("standard"), QStringLiteral("Standard"));
    _sidebar_item(QStringLiteral("scientific"), QStringLiteral("Scientifique"));
    _sidebar_item(QStringLiteral("graphing"), QStringLiteral("Graphique"));
    _sidebar_item(QStringLiteral("programmer"), QStringLiteral("Programmeur"));
    _sidebar_item(QStringLiteral("date"), QStringLiteral("Calcul de la date"));
    _sidebar_section(QStringLiteral("Convertisseur"));
    _sidebar_item(QStringLiteral("currency"), QStringLiteral("Devise"));
    _sidebar_item(QStringLiteral("volume"), QStringLiteral("Volume"));
    _sidebar_item(QStringLiteral("length"), QStringLiteral("Longueur"));

    // Takes all free height, so "Parametres" sits on the bottom edge at any size.
    auto* spacer = new QFrame(sidebar);
    spacer->setObjectName(QStringLiteral("sidebar_spacer"));
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    rows->addWidget(spacer, 1);

    _sidebar_item(QStringLiteral("settings"), QStringLiteral("Parametres"));

    auto* shown = new QVBoxLayout(content);
    shown->setContentsMargins(10, 10, 10, 10);
    shown->setSpacing(0);
}

void Orvanti::_sidebar_section(const QString& title) {
    auto* heading = new QLabel(title, sidebar);
    heading->setObjectName(QStringLiteral("sidebar_heading"));
    heading->setFont(QFont(QString::fromLatin1(FONT_MAIN), 9, QFont::Bold));
    heading->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    heading->setContentsMargins(10, 10, 10, 2);
    sidebar->layout()->addWidget(heading);
}

void Orvanti::_sidebar_item(const QString& key, const QString& label) {
    auto* entry = new QPushButton(label, sidebar);
    entry->setObjectName(QStringLiteral("sidebar_item"));
    entry->setFont(QFont(QString::fromLatin1(FONT_MAIN), 9));
    entry->setProperty("look", QString::fromLatin1(LOOK_REST));
    entry->setProperty("panel_key", key);
    // A click leaves the keyboard focus where it was, as on the keypad keys.
    entry->setFocusPolicy(Qt::TabFocus);
    entry->installEventFilter(this);
    connect(entry, &QPushButton::clicked, this, [this, key] { show_frame(key); });
    sidebar->layout()->addWidget(entry);
    sidebar_buttons[key] = entry;
}

void Orvanti::_build_all_frames() {
    const std::pair<QString, QFrame* (Orvanti::*)()> builders[] = {
        {QStringLiteral("standard"), &Orvanti::_build_standard_frame},
        {QStringLiteral("scientific"), &Orvanti::_build_scientific_frame},
        {QStringLiteral("graphing"), &Orvanti::_build_graphing_frame},
        {QStringLiteral("programmer"), &Orvanti::_build_programmer_frame},
        {QStringLiteral("date"), &Orvanti::_build_date_frame},
        {QStringLiteral("currency"), &Orvanti::_build_currency_frame},
        {QStringLiteral("volume"), &Orvanti::_build_volume_frame},
        {QStringLiteral("length"), &Orvanti::_build_length_frame},
        {QStringLiteral("settings"), &Orvanti::_build_settings_frame},
    };
    for (const auto& [key, build] : builders) frames.emplace_back(key, (this->*build)());
}

QFrame* Orvanti::_make_panel() {
    auto* panel = new QFrame(content);
    panel->setObjectName(QStringLiteral("panel"));
    panel->hide();
    return panel;
}

void Orvanti::show_frame(const QString& key) {
    QLayout* shown = content->layout();
    for (const auto& [name, panel] : frames) {
        shown->removeWidget(panel);
        panel->hide();
        _set_look(sidebar_buttons.at(name), LOOK_REST);
    }
    QFrame* panel = frame(key);
    shown->addWidget(panel);
    panel->show();
    _set_look(sidebar_buttons.at(key), LOOK_CURRENT);
    current_frame = key;
    if (key == QLatin1String("graphing")) QTimer::singleShot(50, this, &Orvanti::draw_graph);
}

void Orvanti::_set_look(QPushButton* entry, const char* look) {
    if (entry->property("look").toString() == QLatin1String(look)) return;
    set_style_property(entry, "look", QString::fromLatin1(look));
}

// Hover on the sidebar entries: decided by current_frame at the moment of the event.
bool Orvanti::eventFilter(QObject* watched, QEvent* event) {
    const bool enter = event->type() == QEvent::Enter;
    if (!enter && event->type() != QEvent::Leave) return false;
    auto* entry = qobject_cast<QPushButton*>(watched);
    if (entry == nullptr) return false;
    const QVariant panel_key = entry->property("panel_key");
    // The current entry keeps its look; the others light up under the pointer.
    if (panel_key.isValid() && panel_key.toString() != current_frame)
        _set_look(entry, enter ? LOOK_HOVER : LOOK_REST);
    return false;
}
