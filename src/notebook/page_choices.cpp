/*
 * Keeps the notebook's paper choice and its save folder between runs in the program's user-scope
 * QSettings, opening a new QSettings object on each read and each write.
 */
#include "notebook/page_choices.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "ui/ui_texts.h"
#include "ui/utf8.h"

namespace morvela::ui {
namespace {

const QString kPaperKey = QStringLiteral("notebook/printGrid");
const QString kFolderKey = QStringLiteral("notebook/saveFolder");

// The program's settings, where the switches are remembered too (notebook_switches.cpp).
QSettings ProgramSettings() {
    return QSettings(QSettings::UserScope, FromUtf8(texts::kProgramName),
                     FromUtf8(texts::kProgramName));
}

}  // namespace

Paper RememberedPaper() {
    // A missing key reads as true, so squared paper is used until the user chooses otherwise.
    return ProgramSettings().value(kPaperKey, true).toBool() ? Paper::Squared : Paper::Plain;
}

void RememberPaper(Paper paper) {
    ProgramSettings().setValue(kPaperKey, paper == Paper::Squared);
}

QString SaveFolder() {
    // The stored folder is tried first, then Documents, and each is taken only if it still exists
    // as a directory. If the stored folder was deleted and Documents is unavailable, the result is
    // the home folder.
    for (const QString& folder :
         {ProgramSettings().value(kFolderKey).toString(),
          QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)}) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
            return folder;
        }
    }
    return QDir::homePath();
}

void RememberSaveFolder(const QString& savedFile) {
    // What is stored is the folder holding the saved file, not the file itself.
    ProgramSettings().setValue(kFolderKey, QFileInfo(savedFile).absolutePath());
}

}  // namespace morvela::ui
