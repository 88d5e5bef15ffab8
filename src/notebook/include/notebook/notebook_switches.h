// The notebook window's switches for the optional parts of the write-up: one row each, with the
// switch's name, its caption, what it adds to the page (its tip), the part of WriteupOptions it
// sets and the key it is remembered under between runs.
#pragma once

#include <span>
#include <string_view>

#include "solver/writeup/writeup_options.h"

namespace morvela::ui {

struct SwitchRow {
    const char* objectName;
    std::string_view caption;
    std::string_view tip;
    bool writeup::WriteupOptions::*part;
    const char* settingsKey;
};

std::span<const SwitchRow> NotebookSwitches();

// The switches as last set, each at the write-up's default until it was first changed.
writeup::WriteupOptions RememberedOptions();
void RememberOptions(const writeup::WriteupOptions& options);

}  // namespace morvela::ui
