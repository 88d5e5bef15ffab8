// The page of a system of two equations in two unknowns (equation/system.h reads it): the system
// under its brace, the method the school takes for it (a product equal to zero split in two,
// substitution from an equation of the first degree, adding the equations, new unknowns for a
// symmetric system, substitution from another equation), every equation in one unknown on the
// way by the one-unknown write-up, and «Ответ: (2; 3), (3; 2)», the pairs ordered by the first
// unknown, each checked exactly against both equations before it is written. A system none of
// these methods solves is refused in one sentence.
#pragma once

#include <string_view>
#include <variant>

#include "solver/equation/reader.h"
#include "solver/equation/system.h"
#include "solver/writeup/typed_equation.h"
#include "solver/writeup/writeup_options.h"

namespace morvela::writeup {

// `text` is what the system was read from.
std::variant<TypedSolution, equation::ReadError> ComposeSystem(
    const equation::SystemReading& reading, std::string_view text, const WriteupOptions& options);

}  // namespace morvela::writeup
