/*
 * Decides whether the answer writes its roots as decimals or as fractions, and builds the answer
 * line. AnswerInDecimals combines two tests: whether the working wrote any root as a decimal, and
 * whether every root has a short decimal (ShortDecimals). AnswerLine uses that single choice for
 * all the roots it names.
 */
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
    // The working decides: the answer writes a root as the lines before it did, so a root found
    // as 1/2 is not 0,5 in the answer.
    const bool written = std::any_of(roots.begin(), roots.end(), [](const ExactValue& root) {
        return AnyDecimal(root.written);
    });
    return written && ShortDecimals(roots);
}

// Returns true only when every root is rational, each non-whole root ends within kMaxAnswerPlaces
// places, and at least one root is non-whole. For example, {1/8, 2} needs 3 places and gives true.
// {1/3} and {1/32} give false, the second because it needs 5 places. All-whole roots also give
// false.
bool ShortDecimals(const std::vector<ExactValue>& roots) {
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

bool RationalRoots(const std::vector<ExactValue>& roots) {
    return !roots.empty() && std::all_of(roots.begin(), roots.end(),
                                         [](const ExactValue& root) { return root.IsRational(); });
}

// Unlike ShortDecimals, a whole rational value counts here: 5 gives true, though
// ShortDecimals({5}) is false.
bool ShortDecimal(const ExactValue& value) {
    return value.IsRational() && (IsWhole(value.rational) || ShortDecimals({value}));
}

math::Expr AnswerForm(const ExactValue& root, bool decimals) {
    return ValueExpr(root, decimals);
}

Line AnswerLine(const std::vector<ExactValue>& roots, std::string_view letter, bool complexShown) {
    // With no roots, complexShown picks the wording used when complex roots were shown above.
    if (roots.empty()) {
        return {LineRole::Answer,
                Txt(complexShown ? texts::kAnswerNoRealRoots : texts::kAnswerNoRoots)};
    }
    const bool decimals = AnswerInDecimals(roots);
    Runs runs = Txt(texts::kAnswer);
    const int count = static_cast<int>(roots.size());
    for (int i = 0; i < count; ++i) {
        // Names come from RootName with the total count, and the roots are separated by "; ", as
        // in "x₁ = −5; x₂ = 3".
        Append(runs, Txt((i > 0 ? "; " : "") + RootName(letter, i + 1, count) + " = "));
        Append(runs, Print(AnswerForm(roots[static_cast<std::size_t>(i)], decimals)));
    }
    return {LineRole::Answer, std::move(runs)};
}

}  // namespace morvela::writeup
