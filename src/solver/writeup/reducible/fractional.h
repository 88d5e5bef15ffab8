// A fractional equation, whole: «ОДЗ: …» from every denominator as the pupil wrote it (a cancelled
// factor and a nested fraction's inner denominator keep their restriction), the denominators
// taken apart into factors where a pupil does it, the common denominator, «Умножим обе части
// уравнения на …», the equation that gives solved by the methods of its kind, each root checked
// against the ОДЗ and the answer from the roots that remain.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "solve.h"

namespace morvela::writeup::reducible {

// Thrown when a denominator's zeros are past the school's methods: the refusal as it stands.
struct Refusal {
    std::string message;
    equation::Span where;
};

struct FractionalSolution {
    std::vector<Line> lines;  // after the heading, the answer included
    std::vector<ExactValue> answer;
};

// «x₁ = … — входит в ОДЗ» or «— не входит в ОДЗ» for each root named, in the answer's order;
// the roots that remain.
std::vector<ExactValue> CheckedAgainstDomain(const Named& named,
                                             const std::function<bool(const ExactValue&)>& in,
                                             std::vector<Line>& lines);

// Throws NotReducible (the equation once multiplied) and Refusal.
FractionalSolution SolveFractional(const equation::Reading& reading, std::string_view text,
                                   const Context& context);

}  // namespace morvela::writeup::reducible
