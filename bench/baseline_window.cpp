// The yardstick for start-up time and memory: the barest Qt Widgets window with one label, built
// with the same compiler, flags and Qt as the program. It quits after its first paint.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "first_paint_exit.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    QLabel label(QStringLiteral("ax\u00B2+ bx + c = 0"), &window);
    FirstPaintExit exitAfterPaint;
    window.installEventFilter(&exitAfterPaint);
    window.show();
    return app.exec();
}
