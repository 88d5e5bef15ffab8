#include "qt_messages.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app_texts.h"
#include "exit_status.h"
#include "messages.h"

namespace morvela::app {
namespace {

struct Held {
    std::vector<std::string> messages;  // «category: message», as Qt's handler writes them
    bool windowStart = false;
    QtMessageHandler qtHandler = nullptr;
};

Held& State() {
    static Held held;
    return held;
}

std::string Line(const QMessageLogContext& context, const QString& message) {
    std::string line;
    if (context.category != nullptr && std::strcmp(context.category, "default") != 0) {
        line = std::string(context.category) + ": ";
    }
    return line + message.toStdString();
}

// The held messages, every line of them with `prefix`.
void Print(std::string_view prefix) {
    for (const std::string& message : State().messages) {
        for (const QString& line : QString::fromStdString(message).split(u'\n')) {
            if (!line.trimmed().isEmpty()) {
                const std::string text = std::string(prefix) + line.toStdString() + "\n";
                std::fwrite(text.data(), 1, text.size(), stderr);
            }
        }
    }
    State().messages.clear();
}

[[noreturn]] void End(std::string_view sentence, ExitStatus status) {
    Message(sentence);
    Print(texts::kQtMessagePrefix);
    std::fflush(stderr);
    std::_Exit(status);  // Qt's state is half made: no destructors, no atexit
}

// Called by Qt at the end of the application's constructor, the platform up: what was held, then
// everything, goes where Qt's messages always go.
void WindowStarted() {
    Held& held = State();
    if (held.windowStart) {
        held.windowStart = false;
        Print({});
        qInstallMessageHandler(held.qtHandler);
    }
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    Held& held = State();
    if (type == QtFatalMsg) {
        // Qt's own sentence («…no Qt platform plugin could be initialized. Reinstalling the
        // application may fix this problem») is replaced by the program's.
        if (held.windowStart) {
            End(texts::kNoDisplay, kNoDisplay);
        }
        held.messages.push_back(Line(context, message));
        End(texts::kPageNotDrawn, kOutputFailed);
    }
    held.messages.push_back(Line(context, message));
}

}  // namespace

void HoldQtMessages() {
    State().qtHandler = qInstallMessageHandler(Hold);
}

void ShowHeldQtMessages() {
    Print(texts::kQtMessagePrefix);
}

void GuardWindowStart() {
    State().windowStart = true;
    State().qtHandler = qInstallMessageHandler(Hold);
    qAddPreRoutine(WindowStarted);
}

}  // namespace morvela::app
