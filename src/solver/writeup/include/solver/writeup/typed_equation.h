// The worked solution of an equation typed as text, the whole way a pupil writes it: the
// equation, the steps that bring it to a·x² + b·x + c = 0 with whole coefficients (reduction.h),
// then the quadratic's page (compose.h); an equation of degree 1 or 0 solved briefly instead
// (brief_solution.h); a higher degree, a fractional equation or one with a short way as written
// by reducible/page.h, which also refuses what the school's methods do not reduce; an inequality
// by its own methods (inequality/inequality.h). Every line writes the pupil's letter for the
// unknown. Reading is the equation reader's business; this file puts the steps in order.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "solver/equation/reader.h"
#include "solver/writeup/model/worked_solution.h"
#include "solver/writeup/part_fit.h"
#include "solver/writeup/writeup_options.h"

namespace morvela::writeup {

struct TypedSolution {
    WorkedSolution solution;
    // The three coefficient texts the equation was brought to, when it is quadratic: what the main
    // window's fields would hold for it. None for an inequality.
    std::optional<std::array<std::string, 3>> fieldTexts;
    // Which optional parts the page can have with the options it was composed with; worked out
    // only when they ask for it (WriteupOptions::partsFit), every part applying otherwise.
    PartsFit fit;
    // «Понято как: …»: how a task was read, when the reading changed what a pupil should know of
    // (TeX, «x2» read as x², a decimal point). A remark to the user beside the text typed, never a
    // line of the page.
    struct Understood {
        std::size_t task = 0;  // its number among several tasks; 0 for a text of one task
        std::string equation;  // the task in school notation
        bool operator==(const Understood&) const = default;
    };
    std::vector<Understood> understood;
};

// The remark as one line of text: «Понято как: x² − 4 = 0», «№ 2: понято как: …».
std::string UnderstoodText(const TypedSolution::Understood& understood);

std::variant<TypedSolution, equation::ReadError> ComposeTypedEquation(
    std::string_view text, const WriteupOptions& options = {});

}  // namespace morvela::writeup
