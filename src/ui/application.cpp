#include "ui/application.h"

#include <QApplication>

#include "ui/form1.h"
#include "ui/ui_texts.h"
#include "ui/utf8.h"

namespace morvela::ui {

int RunProgram(int& argc, char** argv, const ProgramIdentity& identity, QObject* windowFilter) {
    QApplication app(argc, argv);
    // No display name: Qt would append it to every window title ("Ошибка — Morvela").
    QApplication::setApplicationName(FromUtf8(texts::kProgramName));
    QApplication::setApplicationVersion(FromUtf8(identity.version));
    // Ties the windows to the installed desktop entry (its name and icon), on Wayland above all.
    QGuiApplication::setDesktopFileName(FromUtf8(identity.appId));

    Form1 window;
    if (windowFilter != nullptr) {
        window.installEventFilter(windowFilter);
    }
    window.show();
    return QApplication::exec();
}

}  // namespace morvela::ui
