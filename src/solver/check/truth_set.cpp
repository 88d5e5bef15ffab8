/*
 * Decides exactly where on the real line a TruthSet holds. A set is an OR of AND-lists of
 * conditions; each condition is a sign test on a fraction num/den or a comparison with one
 * quadratic point. Every polynomial the sets mention becomes a source, points through their
 * minimal polynomials. The sources' roots are isolated, separated and sorted, cutting the line
 * into alternating gaps and points. Each condition is then tested at each place: at a rational
 * sample for a gap, and by Sturm counts or exact comparison for a point. Differences, Within and
 * PointsOf all rest on this one table.
 */
#include "truth_set.h"

#include <algorithm>

#include "solver/writeup/numbers/exact_forms.h"
#include "solver/writeup/numbers/exact_number.h"
#include "solver/writeup/numbers/surd.h"
#include "solver/writeup/render/plain_text.h"
#include "solver/writeup/render/school_print.h"

namespace morvela::check {
namespace {

using algebra::Polynomial;
using algebra::RootInterval;

// x² · (minimal polynomial) of p + q√m: (x − p)² − q²m; x − p for a rational.
Polynomial MinimalPolynomial(const QuadValue& v) {
    // Example: 1 + √2 gives (x − 1)² − 2 = x² − 2x − 1.
    const Polynomial shifted = Polynomial::Linear(v.p);
    if (v.IsRational()) {
        return shifted;
    }
    return shifted * shifted - Polynomial::Constant(v.q * v.q * BigRational(v.m));
}

void AddSource(std::vector<Polynomial>& sources, const Polynomial& p) {
    // Constants have no roots, so they cut nothing. The square-free part lists each root once.
    if (p.Degree() >= 1) {
        sources.push_back(algebra::SquareFree(p));
    }
}

// Appends to the list passed in, so Decided can gather both sets' sources into one list.
std::vector<Polynomial> SourcesOf(const TruthSet& set, std::vector<Polynomial> sources) {
    for (const auto& all : set.any) {
        for (const Condition& c : all) {
            if (c.isPoint) {
                AddSource(sources, MinimalPolynomial(c.point));
            } else {
                AddSource(sources, c.num);
                AddSource(sources, c.den);
            }
        }
    }
    return sources;
}

int SignAt(const Polynomial& f, const Place& place) {
    const RootInterval& w = place.where;
    // An exact place, or a constant f, is read by evaluating at its one number.
    if (w.Exact() || f.Degree() < 1) {
        return f.At(w.low).sign();
    }
    const Polynomial g = algebra::SquareFree(f);
    // The place's interval isolates one source root among all sources' roots. A root of f inside
    // it must therefore be the place's number, so the sign is 0 there; with none inside, f keeps
    // its sign at `low` across the interval.
    if (algebra::SturmSequence(g).RootsBetween(w.low, w.high) > 0) {
        return 0;
    }
    return f.At(w.low).sign();
}

// −1, 0, 1 as the place's number is below, at or above v.
int CompareWith(const Place& place, const QuadValue& v) {
    const RootInterval& w = place.where;
    if (w.Exact()) {
        // Exact place: the sign of v − low, negated, gives the place's side.
        return -Sign(QuadValue{v.p - w.low, v.q, v.m});
    }
    // A value strictly inside the interval must be the place's own number, because v's minimal
    // polynomial is among the sources.
    const bool inside =
        Sign(QuadValue{v.p - w.low, v.q, v.m}) > 0 && Sign(QuadValue{v.p - w.high, v.q, v.m}) < 0;
    if (inside) {
        return 0;  // v is a root of the source, and the interval holds only one
    }
    // v at or below `low` means the place's number lies above v.
    return Sign(QuadValue{v.p - w.low, v.q, v.m}) <= 0 ? 1 : -1;
}

bool Holds(Rel rel, int sign) {
    switch (rel) {
        case Rel::Equal:
            return sign == 0;
        case Rel::NotEqual:
            return sign != 0;
        case Rel::Less:
            return sign < 0;
        case Rel::Greater:
            return sign > 0;
        case Rel::LessOrEqual:
            return sign <= 0;
        case Rel::GreaterOrEqual:
            return sign >= 0;
    }
    return false;
}

bool ConditionHolds(const Condition& c, const Place& place) {
    if (c.isPoint) {
        // A point condition compares the place's number with the point, e.g. Rel::Equal holds only
        // at the place holding it.
        return Holds(c.rel, CompareWith(place, c.point));
    }
    const int den = SignAt(c.den, place);
    // Where the denominator vanishes the fraction is undefined, so every relation fails, «≠»
    // included.
    if (den == 0) {
        return false;
    }
    // The sign of num/den is the product of the two signs.
    return Holds(c.rel, SignAt(c.num, place) * den);
}

bool SetHolds(const TruthSet& set, const Place& place) {
    // An empty OR, as from Nothing, never holds. An empty AND-list, as in Everything, always
    // holds.
    return std::any_of(set.any.begin(), set.any.end(), [&](const std::vector<Condition>& all) {
        return std::all_of(all.begin(), all.end(),
                           [&](const Condition& c) { return ConditionHolds(c, place); });
    });
}

// A gap is stood for by one exact rational sample, where every source is nonzero.
Place GapAt(const BigRational& sample) {
    Place gap;
    gap.gap = true;
    gap.where = RootInterval{sample, sample};
    return gap;
}

// The sources made pairwise coprime (each is square-free): every root of their product belongs
// to exactly one of them, with no copies, so each is isolated among its own polynomial's roots and
// no polynomial of a high degree is ever formed.
std::vector<Polynomial> CoprimeFactors(const std::vector<Polynomial>& sources) {
    // Example: for sources x² − 1 and x − 1, the first is kept; the gcd of the second with it is x
    // − 1, the quotient 1 is constant and is dropped.
    std::vector<Polynomial> factors;
    for (Polynomial s : sources) {
        for (const Polynomial& f : factors) {
            const Polynomial common = algebra::Gcd(f, s);
            if (common.Degree() >= 1) {
                s = algebra::Divide(s, common).quotient;  // coprime to f, s having no square
            }
        }
        if (s.Degree() >= 1) {
            factors.push_back(s.Primitive());
        }
    }
    return factors;
}

// A root's interval together with the index of the factor it is a root of.
struct FactorRoot {
    RootInterval where;
    std::size_t factor = 0;
};

// Whether the closed interval holds a root of the square-free f.
bool HoldsRoot(const Polynomial& f, const algebra::SturmSequence& sturm, const RootInterval& w) {
    // The lower end is tested on its own, since an exact interval skips the Sturm count.
    return f.At(w.low).sign() == 0 || (!w.Exact() && sturm.RootsBetween(w.low, w.high) > 0);
}

// Each root's interval narrowed until it holds, ends included, no root of another factor: then
// it isolates the root among all the sources' roots, as the places' tests take it.
void SeparateRoots(std::vector<FactorRoot>& roots, const std::vector<Polynomial>& factors) {
    std::vector<algebra::SturmSequence> sturm;
    for (const Polynomial& f : factors) {
        sturm.emplace_back(f);
    }
    for (FactorRoot& root : roots) {
        auto crowded = [&] {
            for (std::size_t k = 0; k < factors.size(); ++k) {
                if (k != root.factor && HoldsRoot(factors[k], sturm[k], root.where)) {
                    return true;
                }
            }
            return false;
        };
        // Bisecting keeps the root of its own factor inside and stops once no other factor's root
        // remains or the interval is exact.
        while (!root.where.Exact() && crowded()) {
            root.where = algebra::Bisected(factors[root.factor], root.where);
        }
    }
}

// The places the real line is cut into by the sources' roots: a gap, a point, a gap, …
std::vector<Place> PlacesOf(const std::vector<Polynomial>& sources) {
    const std::vector<Polynomial> factors = CoprimeFactors(sources);
    std::vector<FactorRoot> roots;
    for (std::size_t k = 0; k < factors.size(); ++k) {
        for (const RootInterval& in : algebra::IsolateRealRoots(factors[k])) {
            roots.push_back({in, k});
        }
    }
    if (roots.empty()) {
        // With no roots the whole line is one gap, sampled at 0.
        return {GapAt(0)};
    }
    SeparateRoots(roots, factors);
    std::sort(roots.begin(), roots.end(),
              [](const FactorRoot& a, const FactorRoot& b) { return a.where.low < b.where.low; });
    std::vector<Place> places;
    // Gaps are sampled below the first interval (low − 1), halfway between one interval's high end
    // and the next's low end, and past the last (high + 1). Example: points [1,1] and [2,3] give
    // samples 0, 1.5 and 4.
    places.push_back(GapAt(roots.front().where.low - 1));
    for (std::size_t i = 0; i < roots.size(); ++i) {
        Place point;
        point.where = roots[i].where;
        point.source = factors[roots[i].factor];
        places.push_back(point);
        const BigRational next =
            i + 1 < roots.size() ? roots[i + 1].where.low : roots[i].where.high + 2;
        places.push_back(GapAt((roots[i].where.high + next) / 2));
    }
    return places;
}

std::vector<Place> Decided(const TruthSet& first, const TruthSet& second) {
    // Both sets are cut by the same places, so their truth can be compared place by place.
    std::vector<Place> places = PlacesOf(SourcesOf(second, SourcesOf(first, {})));
    for (Place& place : places) {
        place.inFirst = SetHolds(first, place);
        place.inSecond = SetHolds(second, place);
    }
    return places;
}

// The roots of a quadratic factor of the source that lies in the place's interval.
std::optional<QuadValue> QuadraticRootIn(const Place& place) {
    Polynomial rest = place.source;
    // Dividing out the rational roots leaves only irrational ones, so a remaining quadratic has a
    // discriminant that is no square and a radical part that is nonzero.
    for (const BigRational& r : algebra::RationalRoots(rest)) {
        rest = algebra::Divide(rest, Polynomial::Linear(r)).quotient;
    }
    // Factors of degree two, split off where the rest has more than one.
    std::vector<Polynomial> candidates;
    if (rest.Degree() == 2) {
        candidates.push_back(rest);
    }
    for (const Polynomial& q : candidates) {
        const BigRational a = q[2];
        const BigRational b = q[1];
        const BigRational c = q[0];
        // Example: source x² − 2 has discriminant 8, giving √8 = 2√2 and values ±√2. CompareWith
        // keeps the sign whose value lies in the place. A negative discriminant has no root and is
        // skipped.
        const auto root = SquareRoot(Rational(b * b - 4 * a * c));
        if (!root) {
            continue;
        }
        for (int sign : {-1, 1}) {
            const QuadValue v{-b / (2 * a), root->q * sign / (2 * a), root->m};
            if (CompareWith(place, v) == 0) {
                return v;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

// Swaps the direction of an order relation, for a comparison whose sides trade places; «=» and «≠»
// stay as they are.
Rel Mirrored(Rel rel) {
    switch (rel) {
        case Rel::Less:
            return Rel::Greater;
        case Rel::Greater:
            return Rel::Less;
        case Rel::LessOrEqual:
            return Rel::GreaterOrEqual;
        case Rel::GreaterOrEqual:
            return Rel::LessOrEqual;
        case Rel::Equal:
        case Rel::NotEqual:
            break;
    }
    return rel;
}

Condition FunctionIs(Polynomial num, Polynomial den, Rel rel) {
    Condition c;
    c.num = std::move(num);
    c.den = std::move(den);
    c.rel = rel;
    return c;
}

Condition PolynomialIs(Polynomial num, Rel rel) {
    // A polynomial condition is a fraction over 1, so its denominator never vanishes.
    return FunctionIs(std::move(num), Polynomial::Constant(1), rel);
}

Condition PointIs(const QuadValue& v, Rel rel) {
    Condition c;
    c.isPoint = true;
    c.point = v;
    c.rel = rel;
    return c;
}

TruthSet Everything() {
    // One empty AND-list, which holds at every place.
    return TruthSet{{{}}};
}

TruthSet Nothing() {
    // No AND-lists at all, so it holds nowhere.
    return TruthSet{};
}

TruthSet Both(const TruthSet& a, const TruthSet& b) {
    // Distributes AND over OR: (A₁ ∨ A₂) ∧ (B₁ ∨ B₂) gives four lists, so sizes multiply. Nothing
    // on either side gives Nothing.
    TruthSet out;
    for (const auto& x : a.any) {
        for (const auto& y : b.any) {
            std::vector<Condition> all = x;
            all.insert(all.end(), y.begin(), y.end());
            out.any.push_back(std::move(all));
        }
    }
    return out;
}

TruthSet Either(const TruthSet& a, const TruthSet& b) {
    TruthSet out = a;
    // Union is just the two OR-lists end to end; duplicates are kept.
    out.any.insert(out.any.end(), b.any.begin(), b.any.end());
    return out;
}

TruthSet OfCondition(Condition c) {
    return TruthSet{{{std::move(c)}}};
}

std::vector<Place> Differences(const TruthSet& first, const TruthSet& second) {
    std::vector<Place> places = Decided(first, second);
    // Keeps the places where exactly one of the two sets holds.
    std::erase_if(places, [](const Place& p) { return p.inFirst == p.inSecond; });
    return places;
}

std::vector<Place> AllPlaces(const TruthSet& set) {
    return Decided(set, Nothing());
}

bool Within(const TruthSet& part, const TruthSet& whole) {
    const std::vector<Place> places = Differences(part, whole);
    // part ⊆ whole exactly when no place holds part without whole. Truth is constant across a gap,
    // because no source has a root inside it.
    return std::none_of(places.begin(), places.end(), [](const Place& p) { return p.inFirst; });
}

PointList PointsOf(const TruthSet& set) {
    PointList list;
    for (const Place& place : Decided(set, Nothing())) {
        if (!place.inFirst) {
            continue;
        }
        // Any gap in the set makes it infinite, though its points are still listed.
        if (place.gap) {
            list.finite = false;
        } else {
            list.points.push_back(place);
        }
    }
    return list;
}

std::optional<QuadValue> PlaceValue(const Place& place) {
    if (place.where.Exact()) {
        // An exact place is rational; otherwise only a root of a quadratic factor can be named
        // exactly.
        return Rational(place.where.low);
    }
    return QuadraticRootIn(place);
}

std::string ValueText(const QuadValue& v, bool decimal) {
    if (v.IsRational()) {
        return writeup::LinearText(writeup::Print(writeup::math::Number(v.p, decimal)));
    }
    // Brings p and q over their least common denominator r. Example: (5 − √13)/2 has p = 5/2 and q
    // = −1/2, giving r = 2, p = 5, q = −1, printed from Surd{5, 1, 13, 2} with sign −1.
    const BigInt r = writeup::Lcm(Den(v.p), Den(v.q));
    const BigInt p = Num(v.p) * (r / Den(v.p));
    const BigInt qWhole = Num(v.q) * (r / Den(v.q));
    const writeup::Surd surd{p, qWhole < 0 ? BigInt(-qWhole) : qWhole, v.m, r};
    return writeup::LinearText(writeup::Print(writeup::SurdExpr(surd, qWhole < 0 ? -1 : 1)));
}

std::string PlaceText(const Place& place) {
    if (const auto v = PlaceValue(place)) {
        return ValueText(*v);
    }
    algebra::RootInterval w = place.where;
    // Narrowed until the width is at most 1/100000 or the interval is exact, then its midpoint is
    // converted.
    while (w.high - w.low > BigRational(1, 100000) && !w.Exact()) {
        w = algebra::Bisected(place.source, w);
    }
    long double mantissa = writeup::LongDoubleOf((w.low + w.high) / 2);
    std::int64_t exponent = 0;
    // Normalises so 1 ≤ |mantissa| < 10, counting the exponent. Example: 0.6972 gives mantissa
    // 6.972 and exponent −1; 0 is left as it is.
    while (mantissa != 0 && (mantissa >= 10 || mantissa <= -10)) {
        mantissa /= 10;
        ++exponent;
    }
    while (mantissa != 0 && mantissa < 1 && mantissa > -1) {
        mantissa *= 10;
        --exponent;
    }
    return "≈ " + writeup::ApproximateText(writeup::Decimal{mantissa, exponent});
}

}  // namespace morvela::check
