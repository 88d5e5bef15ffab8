// An equation of the system in one unknown alone («x² − 3x + 2 = 0», «y = 3») solved first by the
// one-unknown write-up, then each of its roots put into the other equation («Подставим x₁ = 1 во
// второе уравнение: 1 + y = 5»), which gives the other unknown. Only for rational roots: a root
// with a radical goes into no equation as written.
#include <utility>

#include "methods.h"
#include "solver/texts.h"
#include "solver/writeup/methods/written_formula.h"
#include "solver/writeup/model/lines.h"
#include "solver/writeup/render/school_print.h"

namespace morvela::writeup::system {
namespace {

std::string_view PlaceWord(Place place) {
    return place == Place::First ? texts::kSystemFirst : texts::kSystemSecond;
}

}  // namespace

std::optional<Solved> SolveOneUnknownFirst(const Equations& system) {
    for (std::size_t e = 0; e < 2; ++e) {
        const equation::Bivariate& p = system.polynomial[e];
        const int s = p.DegreeIn(1) < 0 ? 0 : p.DegreeIn(0) < 0 ? 1 : -1;
        const std::size_t o = 1 - e;
        // Squared in both («x² = 4; x² + y² = 13»): adding puts the square in once.
        if (s < 0 || system.places[e] == Place::Obtained ||
            (OnlySquareOf(p, s) && OnlySquareOf(system.polynomial[o], s))) {
            continue;
        }
        const std::string& sLetter = system.letters[static_cast<std::size_t>(s)];
        const std::string& tLetter = system.letters[static_cast<std::size_t>(1 - s)];
        Solved out;
        out.lines.push_back(
            StepLine(Join(Txt(texts::Fill(texts::kSystemSolveFirst, {PlaceWord(system.places[e])})),
                          EquationRunsOf(system.written[e], system.Letters()))));
        equation::Equation alone = system.written[e];
        OneLetter(alone.left);
        OneLetter(alone.right);
        OneUnknown first = SolveOneUnknown(alone, sLetter);
        if (first.everyValue) {
            return std::nullopt;
        }
        if (first.lines.empty()) {
            out.lines.clear();  // «y = 3» is solved as written
        }
        for (Line& line : first.lines) {
            out.lines.push_back(std::move(line));
        }
        for (std::size_t k = 0; k < first.roots.size(); ++k) {
            const ExactValue& root = first.roots[k];
            if (!root.IsRational()) {
                return std::nullopt;
            }
            const equation::Node value =
                equation::ValueNode(root.rational, AnyDecimal(root.written));
            equation::Equation put{Replace(system.written[o].left, s, value),
                                   Replace(system.written[o].right, s, value)};
            OneLetter(put.left);
            OneLetter(put.right);
            out.lines.push_back(StepLine(
                Join(Txt(texts::kSystemPut), Chain(math::Letter(first.names[k]), root.written),
                     Txt(texts::Fill(texts::kSystemIntoEquation, {IntoPlace(system.places[o])})),
                     EquationRunsOf(put, tLetter))));
            OneUnknown second = SolveOneUnknown(put, tLetter);
            if (second.everyValue) {
                // «0 · y = 0»: y any number.
                for (Line& line : second.lines) {
                    out.lines.push_back(std::move(line));
                }
                out.families.push_back({1 - s, value});
                continue;
            }
            if (second.lines.empty() && second.roots.size() == 1) {
                second.lines.push_back(
                    StepLine(Chain(math::Letter(tLetter), second.roots[0].written)));
            }
            for (Line& line : second.lines) {
                out.lines.push_back(std::move(line));
            }
            for (const ExactValue& other : second.roots) {
                out.pairs.push_back(s == 0 ? Pair{root, other} : Pair{other, root});
            }
        }
        return out;
    }
    return std::nullopt;
}

}  // namespace morvela::writeup::system
