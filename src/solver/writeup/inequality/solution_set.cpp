/*
 * Turns a sign chart and a relation into the solution set, then writes that set in the several
 * forms the pages use: interval notation for the answer, phrases such as «at x < 2», and a list of
 * points. SolutionOf reads the chart as a row of intervals and points taken in turn. Each maximal
 * run of members that belong to the answer becomes one Piece, whose ends say whether they are
 * included. WrittenInDecimals and AnswerInDecimals choose how the values are printed, and every
 * writer here passes that choice down to ValueExpr.
 */
#include "solver/writeup/inequality/solution_set.h"

#include <algorithm>

#include "solver/texts.h"
#include "solver/writeup/methods/answer.h"
#include "solver/writeup/model/lines.h"
#include "solver/writeup/render/school_print.h"

namespace morvela::writeup {
namespace {

constexpr std::string_view kLessSign = " < ";
constexpr std::string_view kLessOrEqualSign = " \u2264 ";
constexpr std::string_view kInfinity = "\u221E";

// The line read left to right as intervals and points in turn: I₀, P₀, I₁, …, Pₙ₋₁, Iₙ. An
// element at an even place is the interval i = place/2, at an odd one the point (place − 1)/2.
struct Elements {
    const SignChart& chart;
    Relation relation;

    std::size_t Count() const { return 2 * chart.points.size() + 1; }
    bool In(std::size_t place) const {
        if (place % 2 == 0) {
            // An interval belongs to the answer when the chart's sign there is the one the
            // relation wants.
            return chart.signs[place / 2] == WantedSign(relation);
        }
        // At a zero the expression equals 0, so the point belongs only to a non-strict relation,
        // and only if it is not excluded.
        return !Strict(relation) && !chart.points[place / 2].excluded;
    }
    // The end a run of elements starts with (`start`) or finishes with.
    std::optional<End> EndAt(std::size_t place, bool start) const {
        if (place % 2 != 0) {
            // A run that starts or ends on a point includes that point as a closed end.
            return End{chart.points[place / 2].value, true};
        }
        const std::size_t interval = place / 2;
        if (start) {
            // A run that starts in the first interval has no lower end, meaning −∞.
            return interval == 0 ? std::nullopt
                                 : std::optional(End{chart.points[interval - 1].value, false});
        }
        // A run that ends in the last interval has no upper end, meaning +∞.
        return interval == chart.points.size()
                   ? std::nullopt
                   : std::optional(End{chart.points[interval].value, false});
    }
};

Runs EndRuns(const End& end, bool decimals) {
    return Print(ValueExpr(end.value, decimals));
}

Runs PieceRuns(const Piece& piece, bool decimals) {
    // A single point is written as a set, «{a}».
    if (piece.Point()) {
        return Join(Txt("{"), EndRuns(*piece.from, decimals), Txt("}"));
    }
    // An unbounded side is always open, because only an included end gives a square bracket.
    Runs runs = Txt(piece.from && piece.from->included ? "[" : "(");
    Append(runs, piece.from ? EndRuns(*piece.from, decimals)
                            : Txt(std::string(kMinusSign) + std::string(kInfinity)));
    Append(runs, Txt("; "));
    Append(runs, piece.to ? EndRuns(*piece.to, decimals) : Txt("+" + std::string(kInfinity)));
    Append(runs, Txt(piece.to && piece.to->included ? "]" : ")"));
    return runs;
}

bool WholeLine(const SolutionSet& set) {
    // One piece with neither end is the whole line.
    return set.size() == 1 && !set[0].from && !set[0].to;
}

// The line but one point: (−∞; a) ∪ (a; +∞).
bool AllButOne(const SolutionSet& set) {
    return set.size() == 2 && !set[0].from && !set[1].to && set[0].to && set[1].from &&
           !set[0].to->included && !set[1].from->included &&
           Compare(set[0].to->value, set[1].from->value) == 0;
}

// «x < 2», «2 ≤ x < 3», «x = 3»: a piece of the line as the pupil writes it with the unknown.
Runs PieceCondition(const Piece& piece, std::string_view letter, bool decimals) {
    if (piece.Point()) {
        return Join(Txt(std::string(letter) + " = "), EndRuns(*piece.from, decimals));
    }
    const auto sign = [](const End& end) { return end.included ? kLessOrEqualSign : kLessSign; };
    Runs runs;
    if (piece.from && piece.to) {
        Append(runs, EndRuns(*piece.from, decimals));
        Append(runs, Txt(sign(*piece.from)));
        Append(runs, Txt(letter));
        Append(runs, Txt(sign(*piece.to)));
        Append(runs, EndRuns(*piece.to, decimals));
    } else if (piece.to) {
        Append(runs, Txt(std::string(letter) + std::string(sign(*piece.to))));
        Append(runs, EndRuns(*piece.to, decimals));
    } else {
        // With only a lower end the condition reads «x > a» or «x ≥ a», so the unknown stays on
        // the left.
        const std::string_view greater = piece.from->included ? " \u2265 " : " > ";
        Append(runs, Txt(std::string(letter) + std::string(greater)));
        Append(runs, EndRuns(*piece.from, decimals));
    }
    return runs;
}

}  // namespace

SolutionSet SolutionOf(const SignChart& chart, Relation relation) {
    const Elements elements{chart, relation};
    SolutionSet set;
    std::size_t place = 0;
    // Example: one zero 2 of odd multiplicity, signs −, +, GreaterOrEqual. I₀ is skipped; P₀ and
    // I₁ are in, so the run covers places 1 to 2 and gives [2; +∞).
    while (place < elements.Count()) {
        if (!elements.In(place)) {
            ++place;
            continue;
        }
        std::size_t last = place;
        // The run is extended while the next element is also in, so touching pieces merge into
        // one.
        while (last + 1 < elements.Count() && elements.In(last + 1)) {
            ++last;
        }
        set.push_back({elements.EndAt(place, true), elements.EndAt(last, false)});
        // The element after a run is known to be out, so the search resumes just past it.
        place = last + 1;
    }
    return set;
}

bool WrittenInDecimals(const std::vector<ChartPoint>& points) {
    // Decimals are used only if every zero is rational and is either whole or was written as a
    // decimal. An empty list counts as decimals.
    return std::all_of(points.begin(), points.end(), [](const ChartPoint& point) {
        const ExactValue& v = point.value;
        return v.IsRational() &&
               (IsWhole(v.rational) ||
                (v.written.kind == math::Expr::Kind::Number && v.written.decimal));
    });
}

bool AnswerInDecimals(const std::vector<ChartPoint>& points) {
    std::vector<ExactValue> values;
    for (const ChartPoint& point : points) {
        values.push_back(point.value);
    }
    return AnswerInDecimals(values);
}

Line SetAnswerLine(const SolutionSet& set, std::string_view letter, bool decimals) {
    if (set.empty()) {
        // An empty set gets the fixed no-solutions text, with no «∈».
        return {LineRole::Answer, Txt(texts::kAnswerNoSolutions)};
    }
    Runs runs = Txt(texts::kAnswer);
    // A single point is answered as «x = a» rather than «x ∈ {a}».
    if (set.size() == 1 && set[0].Point()) {
        Append(runs, PieceCondition(set[0], letter, decimals));
        return {LineRole::Answer, std::move(runs)};
    }
    // Pieces are joined with «∪» after «x ∈».
    Append(runs, Txt(std::string(letter) + " \u2208 "));
    for (std::size_t i = 0; i < set.size(); ++i) {
        if (i > 0) {
            Append(runs, Txt(" \u222A "));
        }
        Append(runs, PieceRuns(set[i], decimals));
    }
    return {LineRole::Answer, std::move(runs)};
}

Runs SetInWords(const SolutionSet& set, std::string_view letter, bool decimals) {
    if (set.empty()) {
        return Txt(texts::Fill(texts::kForNoX, {letter}));
    }
    if (WholeLine(set)) {
        return Txt(texts::Fill(texts::kForEveryX, {letter}));
    }
    if (set.size() == 1 && set[0].Point()) {
        return Join(Txt(texts::kOnlyAt), PieceCondition(set[0], letter, decimals));
    }
    if (AllButOne(set)) {
        // Two open pieces meeting at one point are read as «x ≠ a».
        return Join(Txt(std::string(texts::kAt) + std::string(letter) + " \u2260 "),
                    EndRuns(*set[0].to, decimals));
    }
    Runs runs = Txt(texts::kAt);
    for (std::size_t i = 0; i < set.size(); ++i) {
        if (i > 0) {
            Append(runs, Txt(texts::kAndAt));
        }
        Append(runs, PieceCondition(set[i], letter, decimals));
    }
    return runs;
}

// Values are separated by «; », with none before the first.
Runs PointList(const std::vector<ExactValue>& points, bool decimals) {
    Runs runs;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) {
            Append(runs, Txt("; "));
        }
        Append(runs, Print(ValueExpr(points[i], decimals)));
    }
    return runs;
}

}  // namespace morvela::writeup
