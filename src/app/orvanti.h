// The one main window: sidebar, content area, the nine panels and the
// calculator engine. Each panel's builder and operations are defined in that
// panel's own folder (src/keypad/standard_panel.cpp, src/graph/graph_panel.cpp, ...);
// its fields live in its own block below.
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/bound_text.h"
#include "app/palette.h"
#include "app/panels.h"

struct KeyDef;
namespace typed_text {
struct UnitFactor;
}
namespace keypad {
enum class Function;
}
class GraphCanvas;
class QBoxLayout;
class QFrame;
class QGridLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class SidebarEntry;
class SidebarHover;
class KeyRouter;

class Orvanti : public QWidget {
    Q_OBJECT

public:
    Orvanti();
    ~Orvanti() override;

    // ---- Navigation (src/app/orvanti.cpp) -------------------------------------
    // The only place that shows and hides panels. `key` must be a panel key.
    void show_frame(const QString& key);

    // Read-only views of the registries, which only the panel table and
    // show_frame change. An unknown key is a programming error (asserted).
    const QString& shown_panel() const { return current_frame; }
    QFrame* frame(const QString& key) const;
    QPushButton* sidebar_button(const QString& key) const;
    const std::vector<std::pair<QString, QFrame*>>& panels() const { return frames; }

    QFrame* sidebar = nullptr;
    QFrame* content = nullptr;

    // ---- Calculator engine (src/keypad/engine.cpp) ----------------------------
    // The engine only ever writes display_var; it never reads the display fields.
    void add_text(std::string_view text);
    void clear_all();
    void backspace();
    void toggle_sign();
    void calculate();
    void apply_percent();
    void mem_add();
    void mem_sub();
    void mem_recall();
    void mem_clear();
    void apply_function(keypad::Function func);
    // Every key press in the window arrives here once, after the focused widget had it.
    void _on_key(const QKeyEvent& event);

    // Engine state. ASCII only: keys and result texts never add anything else.
    std::string expression;
    double memory_value = 0.0;
    BoundText display_var{QStringLiteral("0")};

    // ---- Graphing panel (src/graph/) ------------------------------------------
    // Clears the canvas and plots graph_expr; "Tracer" and the timer of show_frame call it.
    void draw_graph();

    BoundText graph_expr{QStringLiteral("sin(x)")};
    GraphCanvas* graph_canvas = nullptr;

    // ---- Programmer panel (src/tools/programmer_panel.cpp) --------------------
    // Shows prog_decimal in the three rows, or "Erreur" in all three. Runs
    // whenever the text changes, however it changed (typing, paste, drop).
    void update_programmer();

    BoundText prog_decimal{QStringLiteral("0")};
    // One value row: the base's name, its value label and the area it scrolls in.
    struct ProgrammerRow {
        QString name;
        QLabel* value;
        QScrollArea* area;
    };
    // "Binaire", "Octal", "Hexadecimal", in this order.
    std::vector<ProgrammerRow> prog_rows;

    // ---- Date difference panel (src/tools/date_panel.cpp) ---------------------
    // The command of "Calculer la difference": sets date_result from the two dates.
    void compute_date_diff();

    // Both start as the date of start-up (dd/mm/yyyy), set by the builder.
    BoundText date_start;
    BoundText date_end;
    BoundText date_result;

    // ---- Currency panel (src/convert/currency_panel.cpp) ----------------------
    // The command of the currency panel's "Convertir": reads the three texts below,
    // sets currency_result to the result line or the error text.
    void convert_currency();

    BoundText currency_amount{QStringLiteral("1")};
    BoundText currency_from{QStringLiteral("EUR")};
    BoundText currency_to{QStringLiteral("USD")};
    BoundText currency_result;

    // ---- Volume and length panels (src/convert/unit_panel.cpp) ----------------
    // Each unit panel keeps its texts and its do_convert to itself, not in the window.
private:
    // A unit panel over `units_dict` (src/text/units.h), at least two rows long.
    QFrame* _build_unit_frame(std::span<const typed_text::UnitFactor> units_dict);

public:
    // ---- About panel (src/about/) ----------------------------------------------
    // The photo as shown, read and scaled once at start-up; null when there is none.
    QPixmap about_photo;

private:
    // ---- Navigation ------------------------------------------------------------
    struct PanelDef;
    static std::span<const PanelDef> panel_table();

    void _build_layout();
    void _sidebar_section(const QString& title);
    void _sidebar_item(const QString& key, const QString& label);
    void _build_all_frames();

    // An empty, hidden panel inside `content`, for the builders.
    QFrame* _make_panel();

    std::map<QString, SidebarEntry*> sidebar_buttons;
    std::vector<std::pair<QString, QFrame*>> frames;  // in registration order
    QString current_frame{panel::STANDARD};
    KeyRouter* key_router_ = nullptr;
    SidebarHover* sidebar_hover_ = nullptr;

    // ---- Keypads (src/keypad/) -------------------------------------------------
    // The display field, at the end of `column`, the layout of `parent`.
    QLineEdit* _build_display(QWidget* parent, QBoxLayout* column);
    // The keypad under the display, taking the rest of `column`; returns its grid.
    QGridLayout* _make_keypad(QWidget* panel, QBoxLayout* column);
    // A key in the cell (row, col) of `keys`, colspan columns wide.
    QPushButton* _make_button(QGridLayout* keys, const QString& text, std::function<void()> command,
                              int row, int col, int colspan = 1, QRgb bg = BTN_BG);
    // A display over the keys of `keys` (src/keypad/key_table.h): a whole keypad panel.
    QFrame* _build_keypad_frame(std::span<const KeyDef> keys);
    std::function<void()> _key_command(const KeyDef& key);
    void _show_expression();
    void _show_result(std::optional<std::string> text);
    void _fail();

    // ---- The nine builders, in panel order -------------------------------------
    QFrame* _build_standard_frame();
    QFrame* _build_scientific_frame();
    QFrame* _build_graphing_frame();
    QFrame* _build_programmer_frame();
    QFrame* _build_date_frame();
    QFrame* _build_currency_frame();
    QFrame* _build_volume_frame();
    QFrame* _build_length_frame();
    QFrame* _build_settings_frame();
};
