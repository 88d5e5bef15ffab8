// Morvela: quadratic equations worked out the way a pupil writes them in an exercise book.

#include <QApplication>

#include "ui/form1.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // No display name: Qt would append it to every window title ("Ошибка — Morvela").
    QApplication::setApplicationName(QStringLiteral("Morvela"));
    QApplication::setApplicationVersion(QStringLiteral("1.01"));

    morvela::ui::Form1 window;
    window.show();
    return QApplication::exec();
}
