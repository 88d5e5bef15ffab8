#include "parts.h"
#include "solver/texts.h"
#include "solver/writeup/model/lines.h"
#include "solver/writeup/numbers/exact_forms.h"
#include "solver/writeup/render/school_print.h"

// The roots of a reduced equation (a = 1) guessed by the converse of Vieta's theorem: their sum
// is −b and their product c, and two whole numbers fit.
namespace morvela::writeup {

std::vector<Line> VietaGuessPart(const QuadraticFacts& q) {
    if (q.a != 1 || q.b == 0 || q.c == 0 || q.real.empty()) {
        return {};
    }
    for (const ExactValue& root : q.real) {
        if (!root.IsRational() || !IsWhole(root.rational)) {
            return {};
        }
    }
    const std::string x1 = RootName(q.letter, 1, 2);
    const std::string x2 = RootName(q.letter, 2, 2);
    Runs runs = Chain({math::Plus(math::Letter(x1), math::Letter(x2)), math::Number(-q.b)});
    Append(runs, Txt(", "));
    Append(runs, Chain({math::Times(math::Letter(x1), math::Letter(x2)), math::Number(q.c)}));
    Append(runs, Txt(texts::kVietaGuessFit));
    if (q.real.size() == 1) {
        Append(runs, Chain({math::Letter(x1), math::Letter(x2), q.real[0].written}));
    } else {
        Append(runs, Chain({math::Letter(x1), q.real[0].written}));
        Append(runs, Txt(", "));
        Append(runs, Chain({math::Letter(x2), q.real[1].written}));
    }
    return {HeadingLine(texts::kVietaGuessHeading), StepLine(std::move(runs))};
}

}  // namespace morvela::writeup
