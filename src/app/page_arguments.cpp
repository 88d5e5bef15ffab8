/*
 * Scans the arguments after the program name for --solve, --pdf and --png, and each of them takes
 * the next argument as its value. Other arguments are passed over one at a time. A later --solve
 * replaces an earlier one.
 */
#include "page_arguments.h"

#include <string_view>

namespace morvela::app {

std::optional<ui::PageRequest> PageRequestOf(std::span<char* const> arguments) {
    std::optional<ui::PageRequest> request;
    QString equation;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        // An option that is the last argument gets an empty value.
        const char* value = i + 1 < arguments.size() ? arguments[i + 1] : "";
        if (option == "--solve") {
            equation = QString::fromUtf8(value);
        } else if (option == "--pdf" || option == "--png") {
            if (!request) {
                request.emplace();
            }
            request->files.push_back({option == "--pdf" ? ui::PageFormat::Pdf : ui::PageFormat::Png,
                                      QString::fromLocal8Bit(value)});
        } else {
            continue;
        }
        ++i;
    }
    if (request) {
        request->equation = equation;
    }
    return request;
}

}  // namespace morvela::app
