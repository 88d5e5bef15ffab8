// The program as the start-up benchmark runs it: the program's own start-up (identity, main
// window) from the window library, quitting after the window's first paint.

#include "app/identity.h"
#include "first_paint_exit.h"
#include "ui/application.h"

int main(int argc, char* argv[]) {
    FirstPaintExit exitAfterPaint;
    return morvela::ui::RunProgram(argc, argv, {morvela::app::kVersion, morvela::app::kAppId},
                                   &exitAfterPaint);
}
