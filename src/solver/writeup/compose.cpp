#include "solver/writeup/compose.h"

#include <array>
#include <optional>
#include <string>

#include "methods.h"
#include "solver/number_text.h"
#include "solver/texts.h"
#include "solver/writeup/exact_roots.h"
#include "solver/writeup/graph_lines.h"
#include "solver/writeup/school_text.h"
#include "solver/writeup/sheet_lines.h"

namespace morvela::writeup {
namespace {

// What every part of the write-up is written from. The roots part finds the roots; the parts
// after it read them.
struct PartContext {
    const SolvedEquation* solved = nullptr;  // the solve whose sheet starts the write-up, if any
    Coefficients typed{};                    // exact, as typed or given
    std::array<bool, 3> typedAsDecimal{};    // which coefficient texts had a decimal point
    IntegerForm integer{};                   // the typed equation, denominators cleared
    EquationKind kind = EquationKind::Complete;  // from the exact coefficients
    const WriteupOptions& options;
    const equation::Equation* written = nullptr;  // the equation as the pupil wrote it, if given
    ExactRoots roots{};
};

using Lines = std::vector<Line>;

// The sheet's lines, or without a sheet the equation restated as the page's heading.
Lines OpeningLines(PartContext& context) {
    if (context.solved != nullptr) {
        return SheetLines(context.solved->sheet);
    }
    const Coefficients& k = context.typed;
    return {{LineRole::Equation, Join(PolynomialRuns(k.a, k.b, k.c), Txt(" = 0"))}};
}

// The roots in exact form, by the method of the equation's kind. The sheet has already written
// an incomplete equation's steps; without it they are written here.
Lines RootLines(PartContext& context) {
    ExactPart part;
    if (context.kind == EquationKind::Complete) {
        part = CompleteEquationPart(context.typed, context.integer, context.solved);
    } else if (context.solved == nullptr) {
        part = IncompleteEquationPart(context.integer);
    } else if (context.kind == EquationKind::BZero) {
        part = BZeroPart(context.typed);
    } else if (context.kind == EquationKind::CZero) {
        part = CZeroPart(context.typed);
    } else {
        part = BCZeroPart();
    }
    context.roots = std::move(part.roots);
    return std::move(part.lines);
}

Lines SecondFormula(PartContext& context) {
    return context.options.secondFormula && context.kind == EquationKind::Complete
               ? SecondFormulaLines(context.integer)
               : Lines{};
}

Lines VietaGuess(PartContext& context) {
    return context.options.vietaGuess && context.kind == EquationKind::Complete
               ? VietaGuessLines(context.integer, context.roots)
               : Lines{};
}

Lines CoefficientShortcuts(PartContext& context) {
    return context.options.coefficientShortcuts && context.kind == EquationKind::Complete
               ? CoefficientShortcutLines(context.integer)
               : Lines{};
}

Lines CompletingSquare(PartContext& context) {
    return context.options.completingSquare ? CompletingSquareLines(context.integer, context.roots)
                                            : Lines{};
}

Lines VietaCheckPart(PartContext& context) {
    return VietaCheck(context.typed, context.roots);
}

Lines SubstitutionCheck(PartContext& context) {
    if (!context.options.substitutionCheck) {
        return {};
    }
    if (context.written != nullptr) {
        return SubstitutionCheckLines(*context.written, context.roots);
    }
    return SubstitutionCheckLines(TypedEquation(context.typed, context.typedAsDecimal),
                                  context.roots);
}

Lines ComplexRoots(PartContext& context) {
    return context.options.complexRoots ? ComplexRootLines(context.integer) : Lines{};
}

Lines Answer(PartContext& context) {
    return {AnswerLine(context.roots)};
}

// The real roots as the graph marks them, ascending.
std::vector<long double> RootValues(const ExactRoots& roots) {
    switch (roots.kind) {
        case ExactRoots::Kind::None:
            return {};
        case ExactRoots::Kind::One:
            return {LongDoubleOf(roots.one)};
        case ExactRoots::Kind::Two:
            if (roots.two.rational()) {
                return {LongDoubleOf(LowerRational(roots.two)),
                        LongDoubleOf(UpperRational(roots.two))};
            }
            return {ApproximateLongDouble(roots.two, -1), ApproximateLongDouble(roots.two, 1)};
    }
    return {};
}

Lines Graph(PartContext& context) {
    if (!context.options.graph) {
        return {};
    }
    const Coefficients& k = context.typed;
    return GraphLines({k.a, k.b, k.c, RootValues(context.roots)});
}

// The write-up's parts in the order they are written; each writes only where it applies.
using Part = Lines (*)(PartContext&);
constexpr Part kParts[] = {
    OpeningLines,         RootLines,        SecondFormula,  VietaGuess,
    CoefficientShortcuts, CompletingSquare, VietaCheckPart, SubstitutionCheck,
    ComplexRoots,         Answer,           Graph,
};

WorkedSolution Composed(PartContext& context) {
    WorkedSolution solution;
    for (Part part : kParts) {
        for (Line& line : part(context)) {
            solution.lines.push_back(std::move(line));
        }
    }
    return solution;
}

Coefficients ReadTyped(const std::array<std::string, 3>& texts) {
    std::array<BigRational, 3> values;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        auto value = ReadExact(texts[i]);
        if (!value) {
            throw ExactOverflow{};  // more digits than the cap
        }
        values[i] = std::move(*value);
    }
    return {values[0], values[1], values[2]};
}

// When the exact forms do not fit: say so, and answer with the sheet's decimals.
Lines FallbackLines(const std::vector<double>& roots) {
    Lines lines;
    lines.push_back({LineRole::Note, Txt(texts::kTooLargeNote)});
    if (roots.empty()) {
        lines.push_back({LineRole::Answer, Txt(texts::kAnswerNoRoots)});
        return lines;
    }
    std::string answer(texts::kAnswer);
    for (std::size_t i = 0; i < roots.size(); ++i) {
        std::string name = roots.size() == 1 ? "x" : i == 0 ? "x\u2081" : "x\u2082";
        std::string relation = roots[i] == 0 ? " = " : " \u2248 ";
        answer += (i > 0 ? "; " : "") + name + relation +
                  SchoolDecimal(roots[i] == 0 ? "0" : SignedStoredText(roots[i]));
    }
    lines.push_back({LineRole::Answer, Txt(answer)});
    return lines;
}

}  // namespace

WorkedSolution ComposeWorkedSolution(const SolvedEquation& solved, const WriteupOptions& options,
                                     const equation::Equation* written) {
    try {
        PartContext context{.solved = &solved, .options = options, .written = written};
        context.typed = ReadTyped(solved.texts);
        for (std::size_t i = 0; i < solved.texts.size(); ++i) {
            context.typedAsDecimal[i] = solved.texts[i].find('.') != std::string::npos;
        }
        context.integer = IntegerFormOf(context.typed);
        // The sheet decided the kind on rounded coefficients: a b or c too small for single
        // precision is 0 there, and the typed equation is then solved as the complete one.
        context.kind = KindOf(context.typed);
        return Composed(context);
    } catch (const ExactOverflow&) {
    } catch (const CheckFailed&) {
    }
    WorkedSolution solution;
    solution.lines = SheetLines(solved.sheet);
    for (Line& line : FallbackLines(solved.roots)) {
        solution.lines.push_back(std::move(line));
    }
    solution.exact = false;
    return solution;
}

WorkedSolution ComposeWorkedSolution(const SolvedEquation& solved) {
    return ComposeWorkedSolution(solved, WriteupOptions::SheetCopy());
}

WorkedSolution ComposeExactSolution(const BigRational& a, const BigRational& b,
                                    const BigRational& c, const WriteupOptions& options,
                                    const equation::Equation* written) {
    if (Sign(a) == 0) {
        return {{}, false};
    }
    try {
        PartContext context{.options = options, .written = written};
        context.typed = {a, b, c};
        context.integer = IntegerFormOf(context.typed);
        context.kind = KindOf(context.typed);
        return Composed(context);
    } catch (const ExactOverflow&) {
    } catch (const CheckFailed&) {
    }
    WorkedSolution solution;
    solution.lines.push_back({LineRole::Note, Txt(texts::kTooLargeNoSheetNote)});
    solution.exact = false;
    return solution;
}

}  // namespace morvela::writeup
