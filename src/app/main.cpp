#include <QApplication>

#include "app/orvanti.h"
#include "ui/application.h"

int main(int argc, char* argv[]) {
    // The calculator takes no options: Qt sees only the program's name, so
    // arguments such as -reverse or -stylesheet cannot change the window.
    int qt_argc = argc > 0 ? 1 : 0;
    QApplication app(qt_argc, argv);
    install_look();
    Orvanti window;
    window.show();
    return QApplication::exec();
}
