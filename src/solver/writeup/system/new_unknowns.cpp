// New unknowns for a symmetric system (each equation the same with x and y swapped), of the
// second degree: x + y = u and xy = v, x² + y² = (x + y)² − 2xy = u² − 2v; the system in u and v
// solved as any other, then for each pair x and y as the roots of t² − ut + v = 0 by the
// converse of Vieta's theorem, solved by the quadratic's write-up.
#include <utility>

#include "methods.h"
#include "solver/texts.h"
#include "solver/writeup/methods/written_formula.h"
#include "solver/writeup/model/lines.h"
#include "solver/writeup/render/school_print.h"

namespace morvela::writeup::system {
namespace {

using equation::Bivariate;

// These are the new letters and the Vieta letter; a system that already uses any of them is left
// to other methods, so the page never gives one letter two meanings.
constexpr std::array<std::string_view, 2> kNewLetters{"u", "v"};
constexpr std::string_view kVietaLetter = "t";

// a(x² + y²) + b·xy + c(x + y) + d as a·u² + (b − 2a)·v + c·u + d.
Bivariate InNewUnknowns(const Bivariate& p) {
    // Only the x² coefficient is read: in a symmetric polynomial it equals the y² one, and the x
    // and y coefficients are equal, so At(1, 0) stands for both. For example, x² + y² − 10 becomes
    // u² − 2v − 10, and xy + x + y − 5 becomes v + u − 5.
    const BigRational a = p.At(2, 0);
    Bivariate q;
    q = q + Bivariate::Unknown(0) * Bivariate::Unknown(0) * a;
    q = q + Bivariate::Unknown(1) * (p.At(1, 1) - 2 * a);
    q = q + Bivariate::Unknown(0) * p.At(1, 0);
    return q + Bivariate(p.At(0, 0));
}

bool Symmetric(const Bivariate& p) {
    // The degree must be exactly 2, so a linear symmetric equation such as x + y = 5 does not
    // qualify; both equations must be of the second degree.
    return p == p.Swapped() && p.Degree() == 2;
}

std::vector<Line> Introduction(const Equations& system) {
    const math::Expr x = math::Letter(system.letters[0]);
    const math::Expr y = math::Letter(system.letters[1]);
    const math::Expr u = math::Letter(kNewLetters[0]);
    const math::Expr v = math::Letter(kNewLetters[1]);
    std::vector<Line> lines{
        StepLine(Join(Txt(texts::kSystemNewUnknowns), Chain(math::Plus(x, y), u), Txt(", "),
                      Chain(math::Times(x, y), v), Txt(".")))};
    // The identity for x² + y² is written only where one of the equations has a square, that is,
    // where u² appears.
    if (system.polynomial[0].At(2, 0) != 0 || system.polynomial[1].At(2, 0) != 0) {
        lines.push_back(
            StepLine(Join(Chain(math::Plus(math::Squared(x), math::Squared(y)),
                                math::Minus(math::Squared(math::Bracketed(math::Plus(x, y))),
                                            math::Times({math::Number(2), x, y})),
                                math::Minus(math::Squared(u), math::Times(math::Number(2), v))),
                          Txt("."))));
    }
    return lines;
}

// «Отсюда (x; y) = (−3; −1) или (−1; −3).»
Line HenceLine(const Equations& system, const std::vector<Pair>& pairs) {
    // The pairs are printed in their written exact forms, joined by the text kOr.
    Runs runs = Txt(texts::Fill(texts::kSystemHence, {system.letters[0], system.letters[1]}));
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        Append(runs, Txt(i > 0 ? std::string(texts::kOr) + "(" : "("));
        Append(runs, Print(pairs[i].first.written));
        Append(runs, Txt("; "));
        Append(runs, Print(pairs[i].second.written));
        Append(runs, Txt(")"));
    }
    Append(runs, Txt("."));
    return StepLine(std::move(runs));
}

}  // namespace

std::optional<Solved> SolveByNewUnknowns(const Equations& system, int depth) {
    // This method works only at the top level. The system in u and v is solved at depth 1, where
    // neither this method nor a product split applies again.
    if (depth > 0 || !Symmetric(system.polynomial[0]) || !Symmetric(system.polynomial[1])) {
        return std::nullopt;
    }
    for (const std::string& letter : system.letters) {
        if (letter == kNewLetters[0] || letter == kNewLetters[1] || letter == kVietaLetter) {
            return std::nullopt;
        }
    }
    Equations renamed;
    renamed.letters = {std::string(kNewLetters[0]), std::string(kNewLetters[1])};
    for (std::size_t e = 0; e < 2; ++e) {
        renamed.polynomial[e] = InNewUnknowns(system.polynomial[e]);
        renamed.written[e] = CollectedEquation(renamed.polynomial[e]);
    }
    Solved out;
    out.lines = Introduction(system);
    out.lines.push_back(StepLine(Txt(texts::kSystemInNewUnknowns)));
    for (Line& line : SystemLines(renamed)) {
        out.lines.push_back(std::move(line));
    }
    Solved inNew = SolveSystem(renamed, depth + 1);
    // A family in u and v makes the method give up, and the lines written so far are dropped with
    // it.
    if (!inNew.families.empty()) {
        return std::nullopt;
    }
    for (Line& line : inNew.lines) {
        out.lines.push_back(std::move(line));
    }
    // With no pair in u and v, the lines written so far are returned with no pairs.
    if (inNew.pairs.empty()) {
        return out;
    }
    out.lines.push_back(
        StepLine(Txt(texts::Fill(texts::kSystemBack, {system.letters[0], system.letters[1]}))));
    for (std::size_t k = 0; k < inNew.pairs.size(); ++k) {
        const Pair& uv = inNew.pairs[k];
        // The systems x + y = u, xy = v are formed only from rational u and v; a radical ends the
        // whole method.
        if (!uv.first.IsRational() || !uv.second.IsRational()) {
            return std::nullopt;
        }
        Equations back;
        back.letters = system.letters;
        back.polynomial = {
            Bivariate::Unknown(0) + Bivariate::Unknown(1) - Bivariate(uv.first.rational),
            Bivariate::Unknown(0) * Bivariate::Unknown(1) - Bivariate(uv.second.rational)};
        back.written = {CollectedEquation(back.polynomial[0]),
                        CollectedEquation(back.polynomial[1])};
        // More than one (u; v) pair gives numbered cases; a single pair is written as a plain
        // system.
        for (Line& line : inNew.pairs.size() > 1 ? CaseLines(back, k + 1) : SystemLines(back)) {
            out.lines.push_back(std::move(line));
        }
        // t² − ut + v = 0.
        const equation::Equation vieta{
            ExpressionNode({uv.second.rational, -uv.first.rational, 1}, 0), equation::ValueNode(0)};
        out.lines.push_back(StepLine(Join(
            Txt(texts::Fill(texts::kSystemVietaConverse, {system.letters[0], system.letters[1]})),
            EquationRunsOf(vieta, kVietaLetter))));
        // SolveOneUnknown throws NotSolved where the quadratic's write-up stops. For example, u =
        // −4 and v = 3 give t² + 4t + 3 = 0 with roots −3 and −1.
        OneUnknown roots = SolveOneUnknown(vieta, kVietaLetter);
        for (Line& line : roots.lines) {
            out.lines.push_back(std::move(line));
        }
        std::vector<Pair> found;
        // Two roots give both orders, (t₁; t₂) and (t₂; t₁), since x and y may be swapped; a
        // single root gives the one pair (t₁; t₁); no root gives no pair and no «Отсюда» line.
        for (std::size_t i = 0; i < roots.roots.size(); ++i) {
            for (std::size_t j = 0; j < roots.roots.size(); ++j) {
                if (i != j || roots.roots.size() == 1) {
                    found.push_back({roots.roots[i], roots.roots[j]});
                }
            }
        }
        if (!found.empty()) {
            out.lines.push_back(HenceLine(system, found));
        }
        for (Pair& pair : found) {
            out.pairs.push_back(std::move(pair));
        }
    }
    return out;
}

}  // namespace morvela::writeup::system
