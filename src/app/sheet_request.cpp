#include "sheet_request.h"

#include <random>

namespace morvela::app {

worksheet::Request SheetRequest(const Command& command) {
    worksheet::Request request = command.sheet;
    if (!command.seedGiven) {
        // A code short enough to copy from the sheet by hand.
        std::random_device device;
        request.seed = device() % 1000000;
    }
    return request;
}

}  // namespace morvela::app
