// Which optional parts a task's page can have, and for each that it cannot, why: one sentence of
// solver/texts.h a pupil understands («Для этого уравнения b нечётное.»). Decided from the reading
// and what the composer found, by the same conditions the parts are written under, so that a
// window can grey out a switch that would add nothing and say why. A part that applies is written
// when its option is on; the fit of the quadratic's own parts on a page solved the short way
// depends on the options, as they are written only in its solution through the discriminant.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "solver/equation/reader.h"
#include "solver/writeup/numbers/exact_value.h"
#include "solver/writeup/writeup_options.h"

namespace morvela::writeup {

class PartsFit {
  public:
    using Part = bool WriteupOptions::*;

    // Every part applies until refused.
    std::string_view WhyNot(Part part) const;  // empty where the part applies
    bool Applies(Part part) const { return WhyNot(part).empty(); }
    void Refuse(Part part, std::string_view why);

    bool operator==(const PartsFit&) const = default;

  private:
    std::vector<std::pair<Part, std::string_view>> refused_;
};

// What the composer found that the reading does not say.
struct SolvedShape {
    bool shortWay = false;    // a quadratic solved as written, not brought to a·x² + b·x + c = 0
    bool everyValue = false;  // the equation holds for every value of the unknown
    // The answer of a page that reduces to quadratics (a fractional equation, a higher degree, a
    // quadratic solved the short way), which its check by substitution is written for.
    std::vector<ExactValue> answer;
    // Such a page solved a quadratic with two real roots by the formula on the way.
    bool vietaApplies = false;
};

// The fit of every part for the page of `reading` composed with `options`.
PartsFit FitOfParts(const equation::Reading& reading, const SolvedShape& solved,
                    const WriteupOptions& options);

// The fit of the parts a system's page has: the picture and the graphical method where both
// curves are drawn; `whyNotDrawn` says why they are not, empty where they are.
PartsFit FitOfSystemParts(std::string_view whyNotDrawn);

}  // namespace morvela::writeup
