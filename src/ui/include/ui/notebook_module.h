// The notebook window, printing and saving the page live in a module of their own, loaded the
// first time one of them is used: the program starts without the print support, the SVG library
// and the page's painters. This header is all the program and the module share: the interface the
// module's one entry point returns, and the loader.
//
// The module lies at ../lib/morvela/modules/ from the program's folder, installed
// (/usr/bin/morvela, /usr/lib/morvela/modules/) and in the build tree (build/bin/,
// build/lib/morvela/modules/) alike.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "solver/writeup/model/worked_solution.h"

class QLibrary;
class QWidget;

namespace morvela::ui {

enum class PageFormat { Pdf, Png, Svg };

class NotebookModule {
  public:
    // Shows the notebook window on `equation`, created as a window of `owner` the first time and
    // again after `owner` deleted it; returns it. Closed and opened again on the equation it was
    // last given, or on an empty one, it shows what the pupil left in it.
    virtual QWidget* OpenNotebook(QWidget* owner, const QString& equation) = 0;
    // The main window solved `equation`: an open notebook window shows it, unless the pupil has
    // typed into its equation line since it was opened.
    virtual void MainWindowSolved(const QString& equation) = 0;
    // The print dialog over `parent`, then the exercise-book pages.
    virtual void Print(const writeup::WorkedSolution& solution, QWidget* parent) = 0;
    // The exercise-book page of `solution` as a file's bytes in `format`, as the notebook window
    // saves it; empty when it cannot be drawn. The caller writes them where it likes.
    virtual QByteArray PageBytes(const writeup::WorkedSolution& solution, PageFormat format) = 0;
    // Several documents, each from a new page (a worksheet): the PDF's pages, or one picture.
    virtual QByteArray DocumentsBytes(const std::vector<writeup::WorkedSolution>& documents,
                                      PageFormat format) = 0;

  protected:
    ~NotebookModule() = default;
};

// The entry point's name and type.
inline constexpr char kNotebookEntry[] = "morvela_notebook_module";
using NotebookEntry = NotebookModule* (*)();

// The module's build stamp: the program loads only a module built in the same build as itself
// (the same version, compiler and configuration), whose interface above is the one it was
// compiled against. MORVELA_BUILD_STAMP is the build's, given to both.
inline constexpr char kNotebookStampEntry[] = "morvela_notebook_stamp";
using NotebookStamp = const char* (*)();
inline constexpr char kBuildStamp[] = MORVELA_BUILD_STAMP;

// The module, loaded on the first call and kept for the rest of the run; null when it cannot be
// loaded or is of another build, with the reason in *error.
NotebookModule* LoadNotebookModule(QString* error);

// The module at `path` (without prefix and suffix) through `library`, which the caller keeps
// loaded while it uses the module; null as above.
NotebookModule* LoadModuleAt(QLibrary& library, const QString& path, QString* error);

// The module if an earlier call loaded it, without loading it.
NotebookModule* LoadedNotebookModule();

}  // namespace morvela::ui
