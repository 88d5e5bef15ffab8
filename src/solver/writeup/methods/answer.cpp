#include "solver/writeup/methods/answer.h"

#include <algorithm>

#include "solver/equation/polynomial.h"
#include "solver/texts.h"
#include "solver/writeup/model/lines.h"
#include "solver/writeup/numbers/exact_forms.h"
#include "solver/writeup/render/school_print.h"

namespace morvela::writeup {
namespace {

// Places after the comma that an answer still writes as a decimal.
constexpr unsigned kMaxAnswerPlaces = 4;

}  // namespace

bool AnswerInDecimals(const std::vector<ExactValue>& roots) {
    bool fraction = false;
    for (const ExactValue& root : roots) {
        if (!root.IsRational()) {
            return false;
        }
        if (IsWhole(root.rational)) {
            continue;
        }
        const auto places = equation::DecimalPlaces(Den(root.rational));
        if (!places || *places > kMaxAnswerPlaces) {
            return false;
        }
        fraction = true;
    }
    return fraction;
}

bool ShortDecimal(const ExactValue& value) {
    // The answer's own rule, which asks for some fraction among the roots.
    return value.IsRational() && (IsWhole(value.rational) || AnswerInDecimals({value}));
}

math::Expr AnswerForm(const ExactValue& root, bool decimals) {
    return ValueExpr(root, decimals);
}

Line AnswerLine(const std::vector<ExactValue>& roots, std::string_view letter, bool complexShown) {
    if (roots.empty()) {
        return {LineRole::Answer,
                Txt(complexShown ? texts::kAnswerNoRealRoots : texts::kAnswerNoRoots)};
    }
    const bool decimals = AnswerInDecimals(roots);
    Runs runs = Txt(texts::kAnswer);
    const int count = static_cast<int>(roots.size());
    for (int i = 0; i < count; ++i) {
        Append(runs, Txt((i > 0 ? "; " : "") + RootName(letter, i + 1, count) + " = "));
        Append(runs, Print(AnswerForm(roots[static_cast<std::size_t>(i)], decimals)));
    }
    return {LineRole::Answer, std::move(runs)};
}

}  // namespace morvela::writeup
