#include "ui/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <array>
#include <functional>

#include "ui/form1.h"
#include "ui/ui_texts.h"
#include "ui/utf8.h"

namespace morvela::ui {

bool LoadQtRussian(QCoreApplication& app) {
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_ru"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

void OpenArguments(Form1& window, const QStringList& arguments, bool notebook) {
    if (arguments.size() == 2) {
        window.OpenTyped(arguments[1]);
    } else if (notebook) {
        window.OpenNotebook();
    }
}

int RunProgram(int& argc, char** argv, const ProgramIdentity& identity, QObject* windowFilter,
               bool notebook) {
    QApplication app(argc, argv);
    // No display name: Qt would append it to every window title ("Ошибка — Morvela").
    QApplication::setApplicationName(FromUtf8(texts::kProgramName));
    QApplication::setApplicationVersion(FromUtf8(identity.version));
    // Ties the windows to the installed desktop entry (its name and icon), on Wayland above all.
    QGuiApplication::setDesktopFileName(FromUtf8(identity.appId));
    LoadQtRussian(app);

    Form1 window;
    if (windowFilter != nullptr) {
        window.installEventFilter(windowFilter);
    }
    window.show();
    // Qt has taken its own arguments out by now.
    OpenArguments(window, QCoreApplication::arguments(), notebook);
    return QApplication::exec();
}

namespace {

// Draws with the notebook module on Qt's offscreen platform: a display is not needed, and there may
// be none. Qt sees only the program's name; the command line has been read already.
std::optional<std::vector<QByteArray>> DrawOffscreen(
    int argc, char** argv, const std::vector<PageFormat>& formats, QString* error,
    const std::function<QByteArray(NotebookModule&, PageFormat)>& draw) {
    static char platformOption[] = "-platform";
    static char offscreen[] = "offscreen";
    std::array<char*, 4> args{argc > 0 ? argv[0] : platformOption, platformOption, offscreen,
                              nullptr};
    int count = 3;
    QGuiApplication app(count, args.data());
    QGuiApplication::setApplicationName(FromUtf8(texts::kProgramName));

    QString reason;
    NotebookModule* module = LoadNotebookModule(&reason);
    if (module == nullptr) {
        *error = FromUtf8(texts::kNotebookMissing) + reason;
        return std::nullopt;
    }
    std::vector<QByteArray> pages;
    for (const PageFormat format : formats) {
        pages.push_back(draw(*module, format));
    }
    return pages;
}

}  // namespace

std::optional<std::vector<QByteArray>> DrawPages(int argc, char** argv,
                                                 const writeup::WorkedSolution& solution,
                                                 const std::vector<PageFormat>& formats,
                                                 QString* error) {
    return DrawOffscreen(argc, argv, formats, error,
                         [&](NotebookModule& module, PageFormat format) {
                             return module.PageBytes(solution, format);
                         });
}

std::optional<std::vector<QByteArray>> DrawDocuments(
    int argc, char** argv, const std::vector<writeup::WorkedSolution>& documents,
    const std::vector<PageFormat>& formats, QString* error) {
    return DrawOffscreen(argc, argv, formats, error,
                         [&](NotebookModule& module, PageFormat format) {
                             return module.DocumentsBytes(documents, format);
                         });
}

}  // namespace morvela::ui
