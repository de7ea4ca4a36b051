// Stands in for Qt's accessible interface of a list. Qt 6.4 (Debian 12's Qt) gives
// Orca 43 no value for a closed list (QComboBox) and no change it says.
// Can go once Orca, with the Qt in use, says a list's value on reaching and changing it.
#pragma once

#include <QAccessibleInterface>
#include <QString>
#include <functional>

class QComboBox;
class QObject;

// The accessible interface of a list that only picks (a QComboBox that is not
// editable): named by its accessible name, its value its current item, which it
// also gives as its text, where Orca looks for a list's value. Qt 6.4 names a
// list by its current item on Linux and gives it no text, so Orca says "De :
// liste déroulante" and no value. The factory install_look() installs.
QAccessibleInterface* list_accessible(const QString& class_name, QObject* object);

// Calls `say` with the list's new item each time the user changes it on the
// closed list (the arrow keys, Home, End, a letter, the wheel): Qt 6.4 sends that
// change as a new name and a selection change, both of which Orca 43 leaves
// unsaid for a list. An item picked from the open list is not passed on: Orca
// says the list with its new value when the list gets the focus back.
void say_list_changes(QComboBox* list, std::function<void(const QString&)> say);
