// Stands in for Qt's accessible interface of a line edit. Qt 6.4 (Debian 12's Qt)
// reports an empty attribute run at every offset, and Orca 43, which reads a line
// run by run, then drops the last character ("sin(x" for "sin(x)", nothing for "0");
// and its edits through the interface (set, insert, delete, replace) call setText,
// which emits no textEdited: the field's BoundText and length bound never see them.
// Can go once the Qt in use does both right: its line edits then read whole under
// hear.sh and the assistive edit tests pass without this file's factory.
#pragma once

#include <QAccessibleInterface>
#include <QString>

class QObject;

// The accessible interface of a QLineEdit: its text as one run without attributes,
// the rest as Qt's own interface answers. The factory install_look() installs.
QAccessibleInterface* entry_accessible(const QString& class_name, QObject* object);
