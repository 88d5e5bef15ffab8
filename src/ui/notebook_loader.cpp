#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include "ui/notebook_module.h"
#include "ui/ui_texts.h"
#include "ui/utf8.h"

namespace morvela::ui {
namespace {

NotebookModule* loaded = nullptr;

// The module's path without prefix and suffix: QLibrary adds "lib" and ".so" (or ".dll").
QString ModulePath() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../") +
                           QStringLiteral(MORVELA_MODULE_DIR "/morvela_notebook"));
}

}  // namespace

NotebookModule* LoadModuleAt(QLibrary& library, const QString& path, QString* error) {
    library.setFileName(path);
    const auto stamp = reinterpret_cast<NotebookStamp>(library.resolve(kNotebookStampEntry));
    if (stamp == nullptr) {
        *error = library.errorString();
        return nullptr;
    }
    if (QByteArray(stamp()) != QByteArray(kBuildStamp)) {
        *error = FromUtf8(texts::kNotebookOtherBuild)
                     .arg(QString::fromUtf8(stamp()), QString::fromUtf8(kBuildStamp));
        return nullptr;
    }
    const auto entry = reinterpret_cast<NotebookEntry>(library.resolve(kNotebookEntry));
    if (entry == nullptr) {
        *error = library.errorString();
        return nullptr;
    }
    return entry();
}

NotebookModule* LoadNotebookModule(QString* error) {
    if (loaded == nullptr) {
        // Kept loaded until the program ends: the windows it makes run its code.
        static QLibrary library;
        loaded = LoadModuleAt(library, ModulePath(), error);
    }
    return loaded;
}

NotebookModule* LoadedNotebookModule() {
    return loaded;
}

}  // namespace morvela::ui
