// A text value that widgets show and edit: setting it updates every bound
// widget, and typing into a bound field or picking in a bound list sets it.
#pragma once

#include <QObject>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;

class BoundText : public QObject {
    Q_OBJECT

public:
    explicit BoundText(QString initial = {}, QObject* parent = nullptr);

    const QString& get() const { return value_; }
    // Emits changed() only when the text really changes.
    void set(const QString& text);

    // The widget shows the value from now on; edits by the user flow back. A
    // field takes no paste or edit that would make its text longer than
    // `max_length` (see entry_bounds.h): such an edit is refused whole, with a
    // beep and a tip under the field. The value itself is never cut. Bind a
    // list after filling it: filling a bound list picks its first item.
    void bind(QLineEdit* field, int max_length);
    void bind(QComboBox* list);
    void bind(QLabel* label);

signals:
    void changed(const QString& text);

private:
    QString value_;
};
