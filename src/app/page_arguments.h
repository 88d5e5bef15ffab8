// The command line's request for the page of an equation as files, with no window:
//   morvela --solve EQUATION --pdf FILE [--png FILE]
#pragma once

#include <optional>
#include <span>

#include "ui/application.h"

namespace morvela::app {

// The request when --pdf or --png is given; none otherwise. A --pdf or --png without --solve or
// without its file gives a request that names no equation or no file, which WritePages refuses.
std::optional<ui::PageRequest> PageRequestOf(std::span<char* const> arguments);

}  // namespace morvela::app
