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

    // The widget shows the value from now on; edits by the user flow back. Bind a
    // list after filling it: filling a bound list picks its first item.
    void bind(QLineEdit* field);
    void bind(QComboBox* list);
    void bind(QLabel* label);

signals:
    void changed(const QString& text);

private:
    QString value_;
};
