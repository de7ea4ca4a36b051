#include "ui/fields.h"

#include <QLabel>
#include <QLineEdit>

#include "ui/bound_text.h"
#include "ui/workarounds/entry_focus.h"
#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/style.h"
#include "ui/value_label.h"

QLabel* make_caption(QWidget* parent, const QString& text) {
    auto* caption = new QLabel(text, parent);
    caption->setFont(main_font(11));
    return caption;
}

QLineEdit* make_entry_field(QWidget* parent, const char* object_name, const QString& name,
                            const QFont& font, BoundText& text, int max_length) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(object_name));
    field->setAccessibleName(name);
    field->setFont(font);
    text.bind(field, max_length);
    select_after_focus(field);
    return field;
}

QLabel* make_result_label(QWidget* parent, const char* object_name, const QFont& font,
                          BoundText& text, QString (*spoken)(QStringView)) {
    auto* result = new QLabel(parent);
    result->setObjectName(QLatin1String(object_name));
    set_text_colour(result, RESULT_FG);
    result->setAccessibleDescription(QStringLiteral("Résultat"));
    result->setFont(font);
    result->setTextFormat(Qt::PlainText);
    text.bind(result);
    result->setAccessibleName(spoken(text.get()));
    QObject::connect(&text, &BoundText::changed, result, [result, spoken](const QString& now) {
        result->setAccessibleName(spoken(now));
    });
    make_value_selectable(result, text);
    return result;
}
