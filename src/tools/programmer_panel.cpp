#include "tools/programmer_panel.h"

#include <QBoxLayout>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <cmath>

#include "text/integer_text.h"
#include "text/spoken_text.h"
#include "ui/entry_bounds.h"
#include "ui/fields.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/style.h"
#include "ui/value_label.h"

namespace {

struct BaseRow {
    const char* name;
    const char* spoken;  // as assistive tools say it: the name on screen lacks its accents
    int base;
};
// The rows in display order; prog_rows follows it.
constexpr BaseRow BASE_ROWS[] = {
    {"Binaire", "Binaire", 2}, {"Octal", "Octal", 8}, {"Hexadecimal", "Hexadécimal", 16}};

// Height of one line of text in `font`, as a QLabel lays it out.
int line_height(const QFont& font) {
    return static_cast<int>(std::ceil(QFontMetricsF(font).height()));
}

// A selectable value label that knows its size from its length: its texts are
// ASCII in a fixed-pitch font. QLabel would lay a selectable text out several
// times over to find its size, at every refresh, in time that grows with its length.
// Measured on first use, so that building the hidden panel stays cheap.
class ValueLabel : public QLabel {
public:
    ValueLabel(const QFont& font, const QString& base_name, QWidget* parent) : QLabel(parent) {
        setObjectName(QStringLiteral("prog_value"));
        set_text_colour(this, RESULT_FG);
        setAccessibleDescription(base_name);
        setTextFormat(Qt::PlainText);
        setText(QStringLiteral("0"));
        make_value_selectable(this);
        // Laid out in its font only once the panel is shown (fields.h).
        hold_font_until_shown(this);
        setFont(font);
    }

    QSize sizeHint() const override {
        // No size before the font is here: measuring would load it. The scroll
        // area asks when it takes the label, and again once shown.
        if (font_held(this)) return {};
        if (advance_ < 0) {
            advance_ = QFontInfo(font()).fixedPitch()
                           ? QFontMetricsF(font()).horizontalAdvance(QLatin1Char('0'))
                           : 0;
            line_height_ = line_height(font());
        }
        if (advance_ == 0) return QLabel::sizeHint();  // a proportional fallback font
        const QMargins margins = contentsMargins();
        const int width =
            static_cast<int>(std::ceil(advance_ * static_cast<double>(text().size())));
        return {width + margins.left() + margins.right() + 2 * margin(),
                line_height_ + margins.top() + margins.bottom() + 2 * margin()};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    mutable qreal advance_ = -1;
    mutable int line_height_ = 0;
};

// A row's heading, fourteen digits of its font wide and one value line high:
// measured on first use like the values, for the same reason.
class RowHeading : public QLabel {
public:
    RowHeading(const QString& text, const QFont& value_font, QWidget* parent)
        : QLabel(text, parent), value_font_(value_font) {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override {
        if (size_.isEmpty())
            size_ = {fontMetrics().horizontalAdvance(QLatin1Char('0')) * 14,
                     line_height(value_font_)};
        return size_;
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    QFont value_font_;
    mutable QSize size_;
};

// A value on one line that scrolls sideways when it is longer than its row:
// 4300 digits give 14,285 binary ones, which must never widen the window. The
// row is one line high, plus the scroll bar under the whole line while the
// value is wider than the row.
class ValueRow : public QScrollArea {
public:
    ValueRow(QLabel* value, QWidget* parent) : QScrollArea(parent), value_(value) {
        setObjectName(QStringLiteral("prog_value_area"));
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setWidgetResizable(true);
        setWidget(value);
        // The value inside is the stop: the area itself would be a nameless one.
        setFocusPolicy(Qt::NoFocus);
        // The panel's face shows through, not the white of a scroll area.
        viewport()->setAutoFillBackground(false);
        value->setAutoFillBackground(false);
    }

    QSize sizeHint() const override { return {QScrollArea::sizeHint().width(), row_height()}; }
    QSize minimumSizeHint() const override {
        return {QScrollArea::minimumSizeHint().width(), row_height()};
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QScrollArea::resizeEvent(event);
        if (scrolls(event->size().width()) != scrolls(event->oldSize().width())) updateGeometry();
    }

private:
    bool scrolls(int width) const { return value_->sizeHint().width() > width; }
    int row_height() const {
        return value_->sizeHint().height() +
               (scrolls(width()) ? horizontalScrollBar()->sizeHint().height() : 0);
    }

    QLabel* value_;
};

}  // namespace

ProgrammerPanel* ProgrammerPanel::_build_programmer_frame(QWidget* parent) {
    return new ProgrammerPanel(parent);
}

ProgrammerPanel::ProgrammerPanel(QWidget* parent) : Panel(parent) {
    auto* column = tight_layout<QVBoxLayout>(this);

    column->addWidget(make_caption(this, QStringLiteral("Valeur decimale :")));
    column->addSpacing(4);

    prog_entry = make_entry_field(this, "prog_entry", QStringLiteral("Valeur décimale"),
                                  mono_font(16), prog_decimal, PROGRAMMER_MAX_LENGTH);
    column->addWidget(prog_entry);
    column->addSpacing(12);

    const QFont heading_font = main_font(10);
    const QFont value_font = mono_font(13);
    for (const BaseRow& row : BASE_ROWS) {
        const QString name = QString::fromLatin1(row.name);
        // Level with the value's line, also when a scroll bar makes the row taller.
        auto* heading = new RowHeading(name + QStringLiteral(" :"), value_font, this);
        heading->setObjectName(QStringLiteral("prog_heading"));
        set_text_colour(heading, BASE_NAME_FG);
        heading->setFont(heading_font);
        const QString spoken = QString::fromUtf8(row.spoken);
        heading->setAccessibleName(spoken);
        auto* value = new ValueLabel(value_font, spoken, this);
        // The heading names its value for assistive tools.
        heading->setBuddy(value);
        auto* area = new ValueRow(value, this);

        auto* line = new QHBoxLayout;
        line->setSpacing(0);
        line->addWidget(heading, 0, Qt::AlignTop);
        line->addWidget(area, 1);
        column->addSpacing(4);
        column->addLayout(line);
        column->addSpacing(4);
        prog_rows.push_back({name, value, area, heading});
    }
    column->addStretch(1);

    // Every change of the text, typed, pasted or dropped, so the rows never show
    // the value of a text that is no longer there.
    connect(&prog_decimal, &BoundText::changed, this, &ProgrammerPanel::update_programmer);
    update_programmer();
}

void ProgrammerPanel::update_programmer() {
    const std::optional<mpz_class> value = typed_text::read_integer_text(prog_decimal.get());
    for (std::size_t i = 0; i < prog_rows.size(); ++i) {
        const ProgrammerRow& row = prog_rows[i];
        const QString text =
            value ? typed_text::integer_form(*value, BASE_ROWS[i].base) : QStringLiteral("Erreur");
        row.value->setText(text);
        // A screen reader says a label's name and drops its description: the name
        // says the base before the value, as the heading does on screen, and the
        // digits in groups.
        row.value->setAccessibleName(QString::fromUtf8(BASE_ROWS[i].spoken) + QStringLiteral(", ") +
                                     typed_text::spoken_integer_form(text));
        // The row's height follows the value's length: its scroll bar comes and goes.
        row.area->updateGeometry();
    }
}
