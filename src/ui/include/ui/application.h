// The program's start-up and run, shared by the program and the start-up benchmark so that both
// take the same path: the application with its name, version, desktop entry and Qt's own Russian
// texts, then the main window, shown until it closes; with an equation given, or when asked for,
// the notebook window in front. And the run without windows that draws the page of a solution for
// files.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/notebook_module.h"

class QCoreApplication;
class QObject;

namespace morvela::ui {

class Form1;

struct ProgramIdentity {
    std::string_view version;
    std::string_view appId;  // the desktop entry's id
};

// Returns the application's exit code. windowFilter, when given, watches the main window's events
// from before its first showing. An argument left after Qt's own is the equation to open the
// notebook window on; with `notebook` the notebook window opens without one too.
int RunProgram(int& argc, char** argv, const ProgramIdentity& identity,
               QObject* windowFilter = nullptr, bool notebook = false);

// Qt's own texts (the fields' context menus, the standard dialogs and buttons) in Russian, from
// Qt's translations; false when they are not installed.
bool LoadQtRussian(QCoreApplication& app);

// What the arguments left after Qt's own ask of the main window, now shown: an equation opens the
// notebook window on it, and the coefficients it brings the equation to are solved in the main
// window when the fields take them. Without an equation, `notebook` opens the notebook window as
// the main window's shortcut does.
void OpenArguments(Form1& window, const QStringList& arguments, bool notebook = false);

// The exercise-book page of a worked solution drawn with no window and no display needed, on Qt's
// offscreen platform: a file's bytes for each of `formats`, in order, empty where the page cannot
// be drawn. None when the notebook module cannot be loaded, with the reason in *error.
std::optional<std::vector<QByteArray>> DrawPages(int argc, char** argv,
                                                 const writeup::WorkedSolution& solution,
                                                 const std::vector<PageFormat>& formats,
                                                 QString* error);

// The same for several documents, each from a new page (a worksheet's variants, keys, solutions).
std::optional<std::vector<QByteArray>> DrawDocuments(
    int argc, char** argv, const std::vector<writeup::WorkedSolution>& documents,
    const std::vector<PageFormat>& formats, QString* error);

}  // namespace morvela::ui
