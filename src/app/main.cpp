// Morvela: quadratic equations worked out the way a pupil writes them in an exercise book.

#include "app/identity.h"
#include "ui/application.h"

int main(int argc, char* argv[]) {
    return morvela::ui::RunProgram(argc, argv, {morvela::app::kVersion, morvela::app::kAppId});
}
