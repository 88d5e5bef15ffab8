// Each kind's tasks built backwards: the roots (or an inequality's interval ends) drawn first
// within the ranges a school uses, for the kind of roots asked for; then the coefficients; then
// the form and its text. `form` is the task's place among its kind's tasks on a variant, so that
// the task of that place has the same form, and so a comparable difficulty, in every variant.
// Whether the text is what its kind promises is for verify.h to say: a builder only proposes.
#pragma once

#include <cstddef>
#include <string>

#include "solver/worksheet/kinds.h"
#include "solver/worksheet/seeded_random.h"

namespace morvela::worksheet {

// Whole roots lie within ±kRootLimit; the leading coefficient within ±kLeadingLimit.
inline constexpr std::int64_t kRootLimit = 12;
inline constexpr std::int64_t kLeadingLimit = 9;

std::string BuildTask(Kind kind, Roots roots, std::size_t form, SeededRandom& random);

}  // namespace morvela::worksheet
