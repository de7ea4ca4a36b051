#include <QApplication>

#include "app/orvanti.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Orvanti window;
    window.show();
    return QApplication::exec();
}
