// The notebook window, printing and saving the page live in a module of their own, loaded the
// first time one of them is used: the program starts without the print support, the SVG library
// and the page's painters. This header is all the program and the module share: the interface the
// module's one entry point returns, and the loader.
//
// The module lies at ../lib/morvela/modules/ from the program's folder, installed
// (/usr/bin/morvela, /usr/lib/morvela/modules/) and in the build tree (build/bin/,
// build/lib/morvela/modules/) alike.
#pragma once

#include <QString>
#include <vector>

#include "solver/writeup/worked_solution.h"

class QWidget;

namespace morvela::ui {

enum class PageFormat { Pdf, Png, Svg };

// A file the page is written to.
struct PageFile {
    PageFormat format;
    QString path;
};

struct PageWritten {
    enum class Outcome { Written, UnreadEquation, NotWritten };
    Outcome outcome = Outcome::Written;
    QString message;  // what went wrong, one Russian sentence
};

class NotebookModule {
  public:
    // Shows the notebook window on `equation`, created as a window of `owner` the first time and
    // again after `owner` deleted it; returns it.
    virtual QWidget* OpenNotebook(QWidget* owner, const QString& equation) = 0;
    // The main window solved `equation`: an open notebook window shows it, unless the pupil has
    // typed into its equation line since it was opened.
    virtual void MainWindowSolved(const QString& equation) = 0;
    // The print dialog over `parent`, then the exercise-book pages.
    virtual void Print(const writeup::WorkedSolution& solution, QWidget* parent) = 0;
    // Writes the page of a typed equation, graph included, with the write-up's default parts, to
    // each of `files` (at least one) in turn; stops at the first that is not written.
    virtual PageWritten WritePages(const QString& equation, const std::vector<PageFile>& files) = 0;

  protected:
    ~NotebookModule() = default;
};

// The entry point's name and type.
inline constexpr char kNotebookEntry[] = "morvela_notebook_module";
using NotebookEntry = NotebookModule* (*)();

// The module, loaded on the first call and kept for the rest of the run; null when it cannot be
// loaded, with the reason in *error.
NotebookModule* LoadNotebookModule(QString* error);

// The module if an earlier call loaded it, without loading it.
NotebookModule* LoadedNotebookModule();

}  // namespace morvela::ui
