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

RealRoot Rational(const BigRational& v) {
    return {v, math::Number(v), LongDoubleOf(v)};
}

}  // namespace

std::vector<RealRoot> RealRootsOf(const ExactRoots& roots) {
    switch (roots.kind) {
        case ExactRoots::Kind::None:
            return {};
        case ExactRoots::Kind::One:
            return {Rational(roots.one)};
        case ExactRoots::Kind::Two:
            break;
    }
    const Surd& s = roots.two;
    if (s.rational()) {
        return {Rational(LowerRational(s)), Rational(UpperRational(s))};
    }
    std::vector<RealRoot> out;
    for (int sign : {-1, 1}) {
        out.push_back({std::nullopt, SurdExpr(s, sign), ApproximateLongDouble(s, sign)});
    }
    return out;
}

bool AnswerInDecimals(const std::vector<RealRoot>& roots) {
    bool fraction = false;
    for (const RealRoot& root : roots) {
        if (!root.rational) {
            return false;
        }
        if (IsWhole(*root.rational)) {
            continue;
        }
        const auto places = equation::DecimalPlaces(Den(*root.rational));
        if (!places || *places > kMaxAnswerPlaces) {
            return false;
        }
        fraction = true;
    }
    return fraction;
}

math::Expr AnswerForm(const RealRoot& root, bool decimals) {
    return root.rational ? math::Number(*root.rational, decimals) : root.exact;
}

Line AnswerLine(const std::vector<RealRoot>& roots, std::string_view letter, bool complexShown) {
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
