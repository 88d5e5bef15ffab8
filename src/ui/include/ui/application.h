// The program's start-up and run, shared by the program and the start-up benchmark so that both
// take the same path: the application with its name, version, desktop entry and Qt's own Russian
// texts, then the main window, shown until it closes; with an equation given, the notebook window
// on it in front. And the run without windows that writes the page of an equation to files.
#pragma once

#include <QString>
#include <QStringList>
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
// notebook window on.
int RunProgram(int& argc, char** argv, const ProgramIdentity& identity,
               QObject* windowFilter = nullptr);

// Qt's own texts (the fields' context menus, the standard dialogs and buttons) in Russian, from
// Qt's translations; false when they are not installed.
bool LoadQtRussian(QCoreApplication& app);

// What the arguments left after Qt's own ask of the main window, now shown: an equation opens the
// notebook window on it, and the coefficients it brings the equation to are solved in the main
// window when the fields take them.
void OpenArguments(Form1& window, const QStringList& arguments);

// The page of an equation written to files, with no window and no display needed.
struct PageRequest {
    QString equation;
    std::vector<PageFile> files;
};

// Runs without windows, on Qt's offscreen platform. Says what went wrong on standard error, in
// Russian, and stops at the first file that is not written.
PageWritten::Outcome WritePages(int argc, char** argv, const PageRequest& request);

}  // namespace morvela::ui
