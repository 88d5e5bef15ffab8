#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include "ui/notebook_module.h"

namespace morvela::ui {
namespace {

NotebookModule* loaded = nullptr;

// The module's path without prefix and suffix: QLibrary adds "lib" and ".so" (or ".dll").
QString ModulePath() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../") +
                           QStringLiteral(MORVELA_MODULE_DIR "/morvela_notebook"));
}

}  // namespace

NotebookModule* LoadNotebookModule(QString* error) {
    if (loaded != nullptr) {
        return loaded;
    }
    // Kept loaded until the program ends: the windows it makes run its code.
    static QLibrary library;
    library.setFileName(ModulePath());
    const auto entry = reinterpret_cast<NotebookEntry>(library.resolve(kNotebookEntry));
    if (entry == nullptr) {
        *error = library.errorString();
        return nullptr;
    }
    loaded = entry();
    return loaded;
}

NotebookModule* LoadedNotebookModule() {
    return loaded;
}

}  // namespace morvela::ui
