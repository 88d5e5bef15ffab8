// Qt's own messages (its warnings about the platform, fonts, XDG_RUNTIME_DIR, …) on the program's
// paths. Without a window they are held, and shown only when the command failed in a way they may
// explain. At the window's start they are held until Qt's platform is up, and when Qt gives up
// before that (no display), the program says so in one sentence and ends with kNoDisplay instead
// of Qt's abort.
#pragma once

namespace morvela::app {

// Holds every message from now on; a fatal one ends the program with kOutputFailed.
void HoldQtMessages();

// The messages held so far, each line prefixed «morvela: Qt: ».
void ShowHeldQtMessages();

// Holds the messages until the application is made (its platform up), then shows them as Qt would
// and leaves the next ones to Qt's own handler.
void GuardWindowStart();

}  // namespace morvela::app
