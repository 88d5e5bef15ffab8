// An equation with the same square root as a term on both sides, whole: «ОДЗ: 2 − x ≥ 0, x ≤ 2»
// from every radicand with the unknown, the roots subtracted from both sides (never squared),
// what remains solved by the methods of its kind, each root checked against the ОДЗ and the
// answer from the roots that remain. Which roots cancel is the reader's (CancelledRoots).
#pragma once

#include <string_view>

#include "fractional.h"
#include "solve.h"

namespace morvela::writeup::reducible {

// Throws NotReducible (what remains) and Refusal.
FractionalSolution SolveCancelledRoots(const equation::Reading& reading, std::string_view text,
                                       const Context& context);

}  // namespace morvela::writeup::reducible
