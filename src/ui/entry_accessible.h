// What assistive tools read from a line edit. Qt 6.4's own interface reports an
// empty attribute run at every offset, and Orca, which reads a line run by run,
// then drops the last character ("sin(x" for "sin(x)", nothing for "0").
#pragma once

#include <QAccessibleInterface>
#include <QString>

class QObject;

// The accessible interface of a QLineEdit: its text as one run without attributes,
// the rest as Qt's own interface answers. The factory install_look() installs.
QAccessibleInterface* entry_accessible(const QString& class_name, QObject* object);
