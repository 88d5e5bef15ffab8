// Morvela: quadratic equations worked out the way a pupil writes them in an exercise book.

#include "app/identity.h"
#include "page_arguments.h"
#include "ui/application.h"

int main(int argc, char* argv[]) {
    if (const auto pages = morvela::app::PageRequestOf({argv, static_cast<std::size_t>(argc)})) {
        return morvela::ui::WritePages(argc, argv, *pages);
    }
    return morvela::ui::RunProgram(argc, argv, {morvela::app::kVersion, morvela::app::kAppId});
}
