// Which optional parts apply to a typed task, and why the others do not: a table of tasks with
// the parts each refuses and the reason given; and, over a wider set of tasks, the fit agreeing
// with the page itself: a part applies exactly when switching it on changes the page.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "solver/texts.h"
#include "solver/writeup/render/plain_text.h"
#include "solver/writeup/typed_equation.h"

namespace morvela::writeup {
namespace {

using Member = PartsFit::Part;

// Every part a switch can turn on, the graph among them.
const std::vector<std::pair<Member, const char*>> kEveryPart = {
    {&WriteupOptions::secondFormula, "secondFormula"},
    {&WriteupOptions::vietaGuess, "vietaGuess"},
    {&WriteupOptions::coefficientShortcuts, "coefficientShortcuts"},
    {&WriteupOptions::completingSquare, "completingSquare"},
    {&WriteupOptions::vietaCheck, "vietaCheck"},
    {&WriteupOptions::substitutionCheck, "substitutionCheck"},
    {&WriteupOptions::complexRoots, "complexRoots"},
    {&WriteupOptions::discriminantPath, "discriminantPath"},
    {&WriteupOptions::intervalMethod, "intervalMethod"},
    {&WriteupOptions::graph, "graph"},
};

TypedSolution Typed(std::string_view text, WriteupOptions options) {
    options.partsFit = true;
    auto typed = ComposeTypedEquation(text, options);
    if (auto* error = std::get_if<equation::ReadError>(&typed)) {
        ADD_FAILURE() << "«" << text << "» was refused: " << error->message;
        return {};
    }
    return std::get<TypedSolution>(std::move(typed));
}

std::vector<std::string> PageText(const TypedSolution& typed) {
    std::vector<std::string> lines;
    for (const Line& line : typed.solution.lines) {
        lines.push_back(LinearText(line.runs));
    }
    return lines;
}

// Parts refused, each with its reason.
using Refused = std::vector<std::pair<Member, std::string_view>>;

// The quadratic's own parts, refused together where there is no quadratic's page.
Refused QuadraticPartsRefused(std::string_view why) {
    Refused refused;
    for (Member part : {&WriteupOptions::secondFormula, &WriteupOptions::vietaGuess,
                        &WriteupOptions::coefficientShortcuts, &WriteupOptions::completingSquare,
                        &WriteupOptions::vietaCheck, &WriteupOptions::substitutionCheck,
                        &WriteupOptions::complexRoots}) {
        refused.emplace_back(part, why);
    }
    return refused;
}

// The same on a page that reduces to quadratics: its roots are checked by substitution.
Refused QuadraticPartsButTheCheckRefused(std::string_view why) {
    Refused refused = QuadraticPartsRefused(why);
    std::erase_if(refused,
                  [](const auto& r) { return r.first == &WriteupOptions::substitutionCheck; });
    return refused;
}

// Vieta's check on such a page: for the quadratics solved by the formula on the way, if any.
Refused VietaFor(Refused refused, bool formulaOnTheWay) {
    std::erase_if(refused, [](const auto& r) { return r.first == &WriteupOptions::vietaCheck; });
    if (!formulaOnTheWay) {
        refused.emplace_back(&WriteupOptions::vietaCheck, texts::kFitNoQuadraticByFormula);
    }
    return refused;
}

Refused With(Refused refused, const Refused& more) {
    refused.insert(refused.end(), more.begin(), more.end());
    return refused;
}

struct FitCase {
    const char* task;
    bool discriminantPath;  // the option the quadratic's parts on a short way depend on
    Refused refused;        // the rest apply
};

void PrintTo(const FitCase& c, std::ostream* out) {
    *out << c.task << (c.discriminantPath ? " (through the discriminant too)" : "");
}

class PartFitTable : public ::testing::TestWithParam<FitCase> {};

TEST_P(PartFitTable, RefusesExactlyTheseParts) {
    const FitCase& c = GetParam();
    WriteupOptions options;
    options.discriminantPath = c.discriminantPath;
    const PartsFit fit = Typed(c.task, options).fit;
    for (const auto& [part, name] : kEveryPart) {
        const auto wanted = std::ranges::find(c.refused, part, &Refused::value_type::first);
        EXPECT_EQ(fit.WhyNot(part), wanted == c.refused.end() ? "" : wanted->second)
            << c.task << ": " << name;
    }
}

using P = WriteupOptions;
namespace t = texts;

INSTANTIATE_TEST_SUITE_P(
    Tasks, PartFitTable,
    ::testing::Values(
        // b even, a = 1, whole roots 2 and 4, no coefficient sum 0, solved the general way.
        FitCase{"x^2 - 6x + 8 = 0",
                false,
                {{&P::coefficientShortcuts, t::kFitSumsNotZero},
                 {&P::complexRoots, t::kFitRealRoots},
                 {&P::discriminantPath, t::kFitAlreadyGeneral},
                 {&P::intervalMethod, t::kFitNotInequality}}},
        FitCase{"2x^2 + 3x - 5 = 0",
                false,
                {{&P::secondFormula, t::kFitOddB},
                 {&P::vietaGuess, t::kFitNotReduced},
                 {&P::complexRoots, t::kFitRealRoots},
                 {&P::discriminantPath, t::kFitAlreadyGeneral},
                 {&P::intervalMethod, t::kFitNotInequality}}},
        // Written with a negative a: reduced to x² − 6x + 5 = 0 first, then a = 1.
        FitCase{"-x^2 + 6x - 5 = 0",
                false,
                {{&P::complexRoots, t::kFitRealRoots},
                 {&P::discriminantPath, t::kFitAlreadyGeneral},
                 {&P::intervalMethod, t::kFitNotInequality}}},
        FitCase{"x^2 + 2x + 5 = 0",
                false,
                {{&P::vietaGuess, t::kFitNoRealRoots},
                 {&P::coefficientShortcuts, t::kFitSumsNotZero},
                 {&P::vietaCheck, t::kFitNoRealRoots},
                 {&P::substitutionCheck, t::kFitNoRealRoots},
                 {&P::discriminantPath, t::kFitAlreadyGeneral},
                 {&P::intervalMethod, t::kFitNotInequality}}},
        FitCase{"x^2 - 3x + 1 = 0",
                false,
                {{&P::secondFormula, t::kFitOddB},
                 {&P::substitutionCheck, t::kFitIrrationalRoots},
                 {&P::vietaGuess, t::kFitRootsNotWhole},
                 {&P::coefficientShortcuts, t::kFitSumsNotZero},
                 {&P::complexRoots, t::kFitRealRoots},
                 {&P::discriminantPath, t::kFitAlreadyGeneral},
                 {&P::intervalMethod, t::kFitNotInequality}}},
        // A product equal to zero is solved factor by factor: the quadratic's parts come only
        // with its solution through the discriminant.
        FitCase{"(x + 2)(x - 3) = 0", false,
                With(VietaFor(QuadraticPartsButTheCheckRefused(t::kFitShortWay), false),
                     {{&P::intervalMethod, t::kFitNotInequality}})},
        FitCase{"(x + 2)(x - 3) = 0",
                true,
                {{&P::secondFormula, t::kFitOddB},
                 {&P::coefficientShortcuts, t::kFitSumsNotZero},
                 {&P::complexRoots, t::kFitRealRoots},
                 {&P::intervalMethod, t::kFitNotInequality}}},
        FitCase{"2x - 4 = 0", false,
                With(QuadraticPartsRefused(t::kFitNotQuadratic),
                     {{&P::discriminantPath, t::kFitNotQuadratic},
                      {&P::intervalMethod, t::kFitNotInequality}})},
        FitCase{"x + 1 = x + 2", false,
                With(QuadraticPartsRefused(t::kFitNotQuadratic),
                     {{&P::discriminantPath, t::kFitNotQuadratic},
                      {&P::intervalMethod, t::kFitNotInequality},
                      {&P::graph, t::kFitGraphNoUnknown}})},
        // x² − 1 = 0 on the way: its two roots are checked by Vieta's theorem.
        FitCase{"x^3 - x = 0", false,
                With(VietaFor(QuadraticPartsButTheCheckRefused(t::kFitNotQuadratic), true),
                     {{&P::discriminantPath, t::kFitNotQuadratic},
                      {&P::intervalMethod, t::kFitNotInequality}})},
        FitCase{"x/(x - 2) = 3", false,
                With(VietaFor(QuadraticPartsButTheCheckRefused(t::kFitFractional), false),
                     {{&P::discriminantPath, t::kFitFractional},
                      {&P::intervalMethod, t::kFitNotInequality},
                      {&P::graph, t::kFitGraphFractional}})},
        FitCase{"x^4 - 5x^2 + 2 = 0", false,
                With(VietaFor(QuadraticPartsButTheCheckRefused(t::kFitNotQuadratic), true),
                     {{&P::substitutionCheck, t::kFitIrrationalRoots},
                      {&P::discriminantPath, t::kFitNotQuadratic},
                      {&P::intervalMethod, t::kFitNotInequality}})},
        FitCase{"x^2 - 5x + 6 > 0", false,
                With(QuadraticPartsRefused(t::kFitInequality),
                     {{&P::discriminantPath, t::kFitInequality}})},
        FitCase{"x^2 + 1 > 0", false,
                With(QuadraticPartsRefused(t::kFitInequality),
                     {{&P::discriminantPath, t::kFitInequality},
                      {&P::intervalMethod, t::kFitNoZeros}})},
        FitCase{"(x - 1)(x + 2)(x - 3) < 0", false,
                With(QuadraticPartsRefused(t::kFitInequality),
                     {{&P::discriminantPath, t::kFitInequality},
                      {&P::intervalMethod, t::kFitAlreadyIntervals},
                      {&P::graph, t::kFitGraphIntervals}})},
        FitCase{"2x - 4 > 0", false,
                With(QuadraticPartsRefused(t::kFitInequality),
                     {{&P::discriminantPath, t::kFitInequality},
                      {&P::intervalMethod, t::kFitLinearInequality}})}));

// The fit is the page's own: under the defaults and under every part on, a part applies exactly
// when switching it on changes the page.
class PartFitAgreesWithThePage : public ::testing::TestWithParam<const char*> {};

TEST_P(PartFitAgreesWithThePage, APartAppliesExactlyWhenItChangesThePage) {
    const char* task = GetParam();
    for (const bool every : {false, true}) {
        const WriteupOptions base = every ? WriteupOptions::All() : WriteupOptions{};
        for (const auto& [part, name] : kEveryPart) {
            WriteupOptions on = base;
            on.*part = true;
            WriteupOptions off = base;
            off.*part = false;
            const TypedSolution with = Typed(task, on);
            const bool changes = PageText(with) != PageText(Typed(task, off));
            EXPECT_EQ(with.fit.Applies(part), changes)
                << task << ": " << name << (every ? " (every part on)" : "") << ", refused as «"
                << with.fit.WhyNot(part) << "»";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tasks, PartFitAgreesWithThePage,
    ::testing::Values("x^2 - 6x + 8 = 0", "x^2 - 6x + 5 = 0", "2x^2 + 3x - 5 = 0",
                      "3x^2 - 2x - 4 = 0", "x^2 + 2x + 5 = 0", "x^2 + 4x + 4 = 0",
                      "x^2 - 3x + 1 = 0", "4x^2 - 4x + 1 = 0", "x^2 - 4 = 0", "3x^2 = 12",
                      "x^2 + 9 = 0", "x^2 = 2x", "-x^2 + 7x = 0", "x^2/2 - x/3 = 1",
                      "0.5x^2 - x - 1.5 = 0", "(x - 1)(x + 3) = 12", "(x + 2)(x - 3) = 0",
                      "(x - 1)^2 = 4", "(x - 3)(x + 3) = 7", "x^4 - 5x^2 + 4 = 0", "x^3 - x = 0",
                      "2x - 4 = 0", "x + 1 = x + 1", "x + 1 = x + 2", "x/(x - 2) = 3",
                      "x^4 - 5x^2 + 2 = 0", "(x^2 - 5x + 6)/(x - 2) = 0", "x^4 - 10x^2 + 9 = 0",
                      "x^2 - 5x + 6 > 0", "x^2 - 6x + 9 <= 0", "x^2 + 1 > 0", "2x^2 - 3x - 2 < 0",
                      "(x - 1)(x + 2)(x - 3) < 0", "(x - 1)/(x + 2) >= 0", "2x - 4 > 0"));

}  // namespace
}  // namespace morvela::writeup
