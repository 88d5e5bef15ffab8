// Morvela: quadratic equations worked out the way a pupil writes them in an exercise book.

#include <QApplication>

#include "ui/form1.h"
#ifdef MORVELA_EXIT_AFTER_FIRST_PAINT
#include "first_paint_exit.h"  // the start-up benchmark's build only
#endif

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // No display name: Qt would append it to every window title ("Ошибка — Morvela").
    QApplication::setApplicationName(QStringLiteral("Morvela"));
    QApplication::setApplicationVersion(QStringLiteral("1.01"));
    // Ties the windows to the installed desktop entry (its name and icon), on Wayland above all.
    QGuiApplication::setDesktopFileName(QStringLiteral(MORVELA_APP_ID));

    morvela::ui::Form1 window;
#ifdef MORVELA_EXIT_AFTER_FIRST_PAINT
    FirstPaintExit exitAfterPaint;
    window.installEventFilter(&exitAfterPaint);
#endif
    window.show();
    return QApplication::exec();
}
