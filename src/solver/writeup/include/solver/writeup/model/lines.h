// Small makers of the write-up's lines, shared by every part: plain text as runs, and a line of
// each role.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "solver/writeup/model/worked_solution.h"

namespace morvela::writeup {

inline Runs Txt(std::string_view text) {
    return {TextRun(std::string(text))};
}

inline Line StepLine(Runs runs) {
    return {LineRole::Step, std::move(runs)};
}

inline Line HeadingLine(std::string_view text) {
    return {LineRole::Heading, Txt(text)};
}

inline Line NoteLine(Runs runs) {
    return {LineRole::Note, std::move(runs)};
}

}  // namespace morvela::writeup
