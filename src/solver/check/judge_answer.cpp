/*
 * Judges the answer line and the domain line. AnswerSet reads an answer into a TruthSet over the
 * unknown; the answer may be points, intervals joined by ∪, inequalities, «любое … кроме …», or
 * «нет»/∅. JudgeAnswer compares that set with the task's expected set cut to the domain. When they
 * differ, it names the extra and missing roots, or writes the whole right set through SetText.
 * JudgeAnswer sets state.answered and reads erred, found, domain and denominators; JudgeDomain
 * reads only the denominators and the unknown.
 */
#include <array>

#include "judge_state.h"
#include "solver/check_texts.h"
#include "solver/texts.h"
#include "solver/writeup/methods/written_formula.h"
#include "solver/writeup/render/plain_text.h"
#include "solver/writeup/render/school_print.h"

namespace morvela::check {
namespace {

using algebra::Polynomial;
using texts::Fill;

constexpr std::string_view kInfinity = "∞";
constexpr std::string_view kUnion = "∪";
constexpr std::string_view kNotEqualSign = "≠";

bool Has(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

// Reads values with no letters known; «±3» gives two values. Anything ValueOf does not work out
// counts as unread.
std::optional<std::vector<QuadValue>> ValuesIn(std::string_view text) {
    const ExprValue value = ValueOf(text, {});
    if (value.status != ValueStatus::Worked) {
        return std::nullopt;
    }
    return value.values;
}

// «(−∞; 1]», «[2; 5)»: one interval.
std::optional<TruthSet> IntervalOf(std::string_view text) {
    const std::string t = Trimmed(text);
    // Five bytes is the shortest form, «(1;2)».
    if (t.size() < 5 || (t.front() != '(' && t.front() != '[') ||
        (t.back() != ')' && t.back() != ']')) {
        return std::nullopt;
    }
    const std::string inner = t.substr(1, t.size() - 2);
    const std::size_t semicolon = inner.find(';');
    if (semicolon == std::string::npos) {
        return std::nullopt;
    }
    TruthSet set = Everything();
    const std::string low = Trimmed(std::string_view(inner).substr(0, semicolon));
    const std::string high = Trimmed(std::string_view(inner).substr(semicolon + 1));
    // «(+∞; 2)», «(3; −∞)»: an end on the wrong side is no interval.
    if ((Has(low, kInfinity) && !low.starts_with("−") && !low.starts_with("-")) ||
        (Has(high, kInfinity) && (high.starts_with("−") || high.starts_with("-")))) {
        return std::nullopt;
    }
    // A finite end needs exactly one value, and its bracket decides whether it is closed: «[2; 5)»
    // gives x ≥ 2 and x < 5. An infinite end adds no bound.
    if (!Has(low, kInfinity)) {
        const auto v = ValuesIn(low);
        if (!v || v->size() != 1) {
            return std::nullopt;
        }
        set = Both(set, OfCondition(PointIs(
                            v->front(), t.front() == '[' ? Rel::GreaterOrEqual : Rel::Greater)));
    }
    if (!Has(high, kInfinity)) {
        const auto v = ValuesIn(high);
        if (!v || v->size() != 1) {
            return std::nullopt;
        }
        set = Both(
            set, OfCondition(PointIs(v->front(), t.back() == ']' ? Rel::LessOrEqual : Rel::Less)));
    }
    return set;
}

// Splits at each ∪ and unites the pieces; IntervalOf trims each piece. One unread piece makes the
// whole text unread. «(−∞; 1) ∪ [3; +∞)» gives two pieces.
std::optional<TruthSet> IntervalsOf(std::string_view text) {
    TruthSet set = Nothing();
    std::size_t start = 0;
    while (true) {
        const std::size_t cup = text.find(kUnion, start);
        const auto one =
            IntervalOf(text.substr(start, cup == std::string_view::npos ? cup : cup - start));
        if (!one) {
            return std::nullopt;
        }
        set = Either(set, *one);
        if (cup == std::string_view::npos) {
            return set;
        }
        start = cup + kUnion.size();
    }
}

// «x = 2», «x₁ = −3», «x = ±3», «2»: the values; none when it is no such item.
std::optional<std::vector<QuadValue>> RootItem(std::string_view item, const std::string& letter) {
    // A chain of one link is a bare value. With two links, the name's first byte must equal the
    // letter, so «x₁ = −3» counts for x. Three or more links are not a root item.
    const std::vector<std::string> links = ChainLinks(item);
    if (links.size() == 1) {
        return ValuesIn(links.front());
    }
    if (links.size() != 2 || NameOf(links.front()).substr(0, 1) != letter) {
        return std::nullopt;
    }
    return ValuesIn(links.back());
}

struct RelationSign {
    std::string_view text;
    Rel rel;
};
// Order matters: «<=» and «>=» come before «<» and «>». Otherwise the shorter signs would match
// first and leave «=…» at the start of the next piece.
constexpr std::array kRelationSigns{
    RelationSign{"≤", Rel::LessOrEqual},  RelationSign{"≥", Rel::GreaterOrEqual},
    RelationSign{"<=", Rel::LessOrEqual}, RelationSign{">=", Rel::GreaterOrEqual},
    RelationSign{"<", Rel::Less},         RelationSign{">", Rel::Greater},
    RelationSign{"≠", Rel::NotEqual},
};

// «x < 1», «1 ≤ x ≤ 3», «x ≠ 5»: the pieces between relation signs, the letter among them.
std::optional<TruthSet> InequalityItem(std::string_view item, const std::string& letter) {
    std::vector<std::string> pieces;
    std::vector<Rel> rels;
    std::size_t start = 0;
    // Scans byte by byte and splits at each relation sign. For example, «1 ≤ x ≤ 3» gives the
    // pieces 1, x, 3 and the relations ≤, ≤.
    for (std::size_t i = 0; i < item.size();) {
        bool matched = false;
        for (const RelationSign& sign : kRelationSigns) {
            if (item.substr(i, sign.text.size()) == sign.text) {
                pieces.push_back(Trimmed(item.substr(start, i - start)));
                rels.push_back(sign.rel);
                i += sign.text.size();
                start = i;
                matched = true;
                break;
            }
        }
        if (!matched) {
            ++i;
        }
    }
    pieces.push_back(Trimmed(item.substr(start)));
    // Only one or two relation signs are accepted.
    if (rels.empty() || rels.size() > 2) {
        return std::nullopt;
    }
    TruthSet set = Everything();
    bool sawLetter = false;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (NameOf(pieces[i]) == letter) {
            sawLetter = true;
            continue;
        }
        const auto v = ValuesIn(pieces[i]);
        if (!v || v->size() != 1) {
            return std::nullopt;
        }
        // The value stands next to the letter, left of it or right; «3 < 0» or «x < 3 < 5» has
        // a value beside no letter and is no answer.
        const bool left = i + 1 < pieces.size() && NameOf(pieces[i + 1]) == letter;
        const bool right = i > 0 && NameOf(pieces[i - 1]) == letter;
        if (!left && !right) {
            return std::nullopt;
        }
        // PointIs is used with the letter on the left, as in IntervalOf. So a value standing left
        // of the letter takes the mirrored relation. In «1 ≤ x ≤ 3», 1 gets Mirrored(≤) and 3 gets
        // ≤.
        const Rel rel = left ? Mirrored(rels[i]) : rels[i - 1];
        set = Both(set, OfCondition(PointIs(v->front(), rel)));
    }
    if (!sawLetter) {
        return std::nullopt;
    }
    return set;
}

// The tests run in order. First, «нет» or ∅ anywhere means no roots, so «корней нет» is the empty
// set. Next, «любое» means all numbers, minus any values after «кроме». Then «∈» followed by R or
// ℝ means all numbers. After that, a body opening with a bracket is read as intervals. Otherwise
// it is a list of root items or inequalities, united. An item that reads as neither makes the
// whole answer unread.
std::optional<TruthSet> AnswerSet(std::string body, const std::string& letter) {
    if (Has(body, "нет") || Has(body, "∅")) {
        return Nothing();
    }
    TruthSet set = Everything();
    if (Has(body, "любое")) {
        const std::size_t except = body.find("кроме");
        if (except == std::string::npos) {
            return set;
        }
        body = body.substr(except + std::string_view("кроме").size());
        // Each excepted item must be a root item; an inequality here makes the answer unread.
        for (const std::string& item : ListItems(body)) {
            const auto values = RootItem(item, letter);
            if (!values) {
                return std::nullopt;
            }
            for (const QuadValue& v : *values) {
                set = Both(set, OfCondition(PointIs(v, Rel::NotEqual)));
            }
        }
        return set;
    }
    if (const std::size_t in = body.find("∈"); in != std::string::npos) {
        body = Trimmed(std::string_view(body).substr(in + std::string_view("∈").size()));
        if (body == "R" || body == "ℝ") {
            return set;
        }
    }
    if (!body.empty() && (body.front() == '(' || body.front() == '[')) {
        return IntervalsOf(body);
    }
    set = Nothing();
    for (const std::string& item : ListItems(body)) {
        if (const auto values = RootItem(item, letter)) {
            for (const QuadValue& v : *values) {
                set = Either(set, OfCondition(PointIs(v, Rel::Equal)));
            }
        } else if (const auto part = InequalityItem(item, letter)) {
            set = Either(set, *part);
        } else {
            return std::nullopt;
        }
    }
    return set;
}

std::string EndText(const Place& place) {
    return PlaceText(place);
}

// The set as an answer writes it: «x ∈ (−∞; 1) ∪ [3; +∞)», «x₁ = …», «решений нет».
std::string SetText(const TruthSet& set, const std::string& letter) {
    const std::vector<Place> places = AllPlaces(set);
    const PointList points = PointsOf(set);
    // A set of finitely many points is written as a list, or as «корней нет» when it is empty.
    if (points.finite) {
        return points.points.empty() ? std::string("корней нет")
                                     : PlacesText(letter, points.points);
    }
    std::string out;
    std::size_t i = 0;
    // Walks the places in order: gaps between points, and points. Each run of consecutive places
    // in the set becomes one interval. A run that starts with a gap opens at the point before it,
    // or at −∞ at the start; a run that starts with a point is closed there. The right end works
    // the same way. For x < 1 or x ≥ 3 this gives «(−∞; 1) ∪ [3; +∞)».
    while (i < places.size()) {
        if (!places[i].inFirst) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j + 1 < places.size() && places[j + 1].inFirst) {
            ++j;
        }
        std::string piece;
        piece += places[i].gap ? (i == 0 ? "(−∞" : "(" + EndText(places[i - 1]))
                               : "[" + EndText(places[i]);
        piece += "; ";
        piece += places[j].gap ? (j + 1 == places.size() ? "+∞)" : EndText(places[j + 1]) + ")")
                               : EndText(places[j]) + "]";
        out += (out.empty() ? "" : " ∪ ") + piece;
        i = j + 1;
    }
    return letter + " ∈ " + out;
}

// Keeps points only, dropping gaps, from one side of a difference. JudgeAnswer reads true as extra
// and false as missing.
std::vector<Place> Where(const std::vector<Place>& places, bool inFirst) {
    std::vector<Place> out;
    for (const Place& p : places) {
        if (!p.gap && p.inFirst == inFirst) {
            out.push_back(p);
        }
    }
    return out;
}

// Returns the first task denominator that is zero at the place's value, printed as written. It is
// empty when no denominator is zero there, or when the place has no value.
std::string DenominatorAt(const JudgeState& state, const Place& place) {
    for (const equation::WrittenDenominator& d : state.denominators) {
        const TruthSet zero = OfCondition(PolynomialIs(d.zeros, Rel::Equal));
        if (const auto v = PlaceValue(place); v && Contains(zero, *v)) {
            return writeup::LinearText(
                writeup::Print(writeup::FormulaOf(d.written, state.unknown)));
        }
    }
    return {};
}

}  // namespace

// answered is set before the answer is read, so even an unreadable answer line counts as written
// for the verdict.
Judged JudgeAnswer(JudgeState& state, const PupilLine& line) {
    state.answered = true;
    const auto answer = AnswerSet(line.body, state.unknown);
    if (!answer) {
        return Judged{Mark::Wrong, {std::string(texts::kAnswerNotRead)}};
    }
    const TruthSet expected = Both(ExpectedWhole(state), state.domain);
    const std::vector<Place> differences = Differences(*answer, expected);
    if (differences.empty()) {
        return Judged{Mark::Right, {}};
    }
    // After a slip in a root, the answer that writes the roots found is right given it.
    if (state.erred && !state.found.empty()) {
        TruthSet found = Nothing();
        for (const QuadValue& v : state.found) {
            found = Either(found, OfCondition(PointIs(v, Rel::Equal)));
        }
        if (Differences(*answer, Both(found, state.domain)).empty()) {
            return Judged{Mark::Right, {}};
        }
    }
    // If either set is infinite, its points cannot be listed, so the single reason gives the whole
    // expected set.
    if (!PointsOf(expected).finite || !PointsOf(*answer).finite) {
        return Judged{Mark::Wrong,
                      {Fill(texts::kAnswerSetWrong,
                            {Fill(texts::kAnswerShouldBe, {SetText(expected, state.unknown)})})}};
    }
    Judged judged{Mark::Wrong, {}};
    std::vector<Place> extra;
    for (const Place& place : Where(differences, true)) {
        // An extra root outside the domain is blamed on the denominator it makes zero, as with x =
        // 2 and the denominator x − 2. Any other extra root is reported as extra. A place with no
        // value is checked as 0, but DenominatorAt then finds nothing, so it also ends up extra.
        const std::string denominator =
            Contains(state.domain, PlaceValue(place).value_or(Rational(0)))
                ? std::string()
                : DenominatorAt(state, place);
        if (!denominator.empty()) {
            judged.reasons.push_back(Fill(texts::kAnswerOutsideDomain,
                                          {PlacesText(state.unknown, {place}), denominator}));
        } else {
            extra.push_back(place);
        }
    }
    if (!extra.empty()) {
        // One sentence covers all the extras, singular or plural by their count.
        judged.reasons.push_back(
            Fill(extra.size() == 1 ? texts::kAnswerExtraRoot : texts::kAnswerExtraRoots,
                 {PlacesText(state.unknown, extra)}));
    }
    const std::vector<Place> missing = Where(differences, false);
    if (!missing.empty()) {
        judged.reasons.push_back(
            Fill(missing.size() == 1 ? texts::kAnswerMissesRoot : texts::kAnswerMissesRoots,
                 {PlacesText(state.unknown, missing)}));
    }
    return judged;
}

// A task with no denominators has nothing to judge unless the line writes ≠. Every item must read
// «<unknown> ≠ value(s)»; any other item leaves the line not judged. «любое» writes no excluded
// point.
Judged JudgeDomain(JudgeState& state, const PupilLine& line) {
    if (state.denominators.empty() && !Has(line.body, kNotEqualSign)) {
        return {};
    }
    TruthSet written = Nothing();
    if (!Has(line.body, "любое")) {
        for (const std::string& item : ListItems(line.body)) {
            const std::size_t sign = item.find(kNotEqualSign);
            if (sign == std::string::npos ||
                NameOf(Trimmed(std::string_view(item).substr(0, sign))) != state.unknown) {
                return {};
            }
            const auto values =
                ValuesIn(std::string_view(item).substr(sign + kNotEqualSign.size()));
            if (!values) {
                return {};
            }
            for (const QuadValue& v : *values) {
                written = Either(written, OfCondition(PointIs(v, Rel::Equal)));
            }
        }
    }
    // The excluded points are the zeros of the product of all denominators. With no denominators
    // the product is 1 and nothing is excluded, so any written ≠ is extra. For example, with
    // denominators x − 2 and x + 1, «x ≠ 2» misses −1.
    Polynomial zeros = Polynomial::Constant(1);
    for (const equation::WrittenDenominator& d : state.denominators) {
        zeros = zeros * d.zeros;
    }
    const TruthSet excluded = OfCondition(PolynomialIs(zeros, Rel::Equal));
    const std::vector<Place> differences = Differences(written, excluded);
    if (differences.empty()) {
        return Judged{Mark::Right, {}};
    }
    Judged judged{Mark::Wrong, {}};
    // A point that must be excluded but is not written is missing, and is reported with its
    // denominator. A point written but not excluded is extra.
    for (const Place& place : Where(differences, false)) {
        judged.reasons.push_back(
            Fill(texts::kDomainMissing,
                 {state.unknown + " ≠ " + PlaceText(place), DenominatorAt(state, place)}));
    }
    for (const Place& place : Where(differences, true)) {
        judged.reasons.push_back(
            Fill(texts::kDomainExtra, {state.unknown + " ≠ " + PlaceText(place)}));
    }
    return judged;
}

}  // namespace morvela::check
