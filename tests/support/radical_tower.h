// Exact real numbers built from rationals by + − · / and roots of any index («(2 − √(10 − 2√5))/2»,
// «−√((3 + √5)/2)», «∛2»), for putting a root the write-up gives in radicals into an equation as
// the pupil wrote it (the reader's Evaluate) and deciding exactly whether both sides are equal.
//
// A tower of generators g₁, g₂, …, each the real root gᵢ^nᵢ = dᵢ of a number dᵢ built from the
// ones before it; a number is a polynomial in the generators with rational coefficients, each
// exponent below its nᵢ, and a quotient of two of these. Arithmetic is formal: a sum or product
// is zero in the tower only when it is zero as a real number, so «both sides differ by a formal
// zero» proves the equation true. The converse needs every dᵢ not to be a power in the field
// below it, which holds for the write-up's forms; a number the tower calls non-zero is also
// checked against its value to long double by the tests that rely on it.
#pragma once

#include <cmath>
#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "solver/exact/big_number.h"
#include "solver/writeup/model/formula.h"

namespace morvela::testing {

class RadicalTower {
  public:
    using Element = std::vector<BigRational>;  // by index Σ eᵢ · n₁⋯nᵢ₋₁

    std::size_t Dimension() const { return dimension_; }

    Element Constant(const BigRational& v) const {
        Element e(dimension_);
        e[0] = v;
        return e;
    }

    Element Sum(Element a, const Element& b) const {
        a.resize(dimension_);
        for (std::size_t i = 0; i < b.size(); ++i) {
            a[i] += b[i];
        }
        return a;
    }

    Element Negated(Element a) const {
        a.resize(dimension_);
        for (BigRational& v : a) {
            v = -v;
        }
        return a;
    }

    Element Product(const Element& a, const Element& b) const {
        Element out(dimension_);
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i] == 0) {
                continue;
            }
            for (std::size_t j = 0; j < b.size(); ++j) {
                if (b[j] == 0) {
                    continue;
                }
                std::vector<int> exponents = Exponents(i);
                const std::vector<int> more = Exponents(j);
                for (std::size_t k = 0; k < exponents.size(); ++k) {
                    exponents[k] += more[k];
                }
                AddMonomial(out, a[i] * b[j], exponents);
            }
        }
        return out;
    }

    bool IsZero(const Element& a) const {
        for (const BigRational& v : a) {
            if (v != 0) {
                return false;
            }
        }
        return true;
    }

    long double Approx(const Element& a) const {
        long double sum = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i] == 0) {
                continue;
            }
            long double term = a[i].convert_to<long double>();
            const std::vector<int> exponents = Exponents(i);
            for (std::size_t k = 0; k < exponents.size(); ++k) {
                term *= std::pow(generators_[k].approx, static_cast<long double>(exponents[k]));
            }
            sum += term;
        }
        return sum;
    }

    // The real n-th root of a number with a positive value (any value for an odd n): a rational
    // when the number is the n-th power of one, a generator already there for the same number,
    // or a new generator.
    Element Root(const Element& radicand, int n) {
        const long double value = Approx(radicand);
        if (n % 2 == 1 && value < 0) {
            return Negated(Root(Negated(radicand), n));
        }
        if (value < 0) {
            throw std::domain_error("an even root of a negative number");
        }
        if (const auto rational = RationalRoot(radicand, n)) {
            return Constant(*rational);
        }
        for (std::size_t k = 0; k < generators_.size(); ++k) {
            Element padded = radicand;
            padded.resize(dimension_);
            Element power = generators_[k].power;
            power.resize(dimension_);
            if (generators_[k].index == n && padded == power) {
                return Monomial(k);
            }
        }
        generators_.push_back(
            {n, radicand, std::pow(value, 1.0L / static_cast<long double>(n)), dimension_});
        dimension_ *= static_cast<std::size_t>(n);
        return Monomial(generators_.size() - 1);
    }

  private:
    struct Generator {
        int index;
        Element power;  // gⁿ, over the generators before it
        long double approx;
        std::size_t stride;  // the product of the indices before it
    };

    std::vector<int> Exponents(std::size_t i) const {
        std::vector<int> exponents(generators_.size());
        for (std::size_t k = 0; k < generators_.size(); ++k) {
            exponents[k] = static_cast<int>(i % static_cast<std::size_t>(generators_[k].index));
            i /= static_cast<std::size_t>(generators_[k].index);
        }
        return exponents;
    }

    Element Monomial(std::size_t k) const {
        Element e(dimension_);
        e[generators_[k].stride] = 1;
        return e;
    }

    // c · g^e into `out`, every gₖⁿᵏ past its index replaced by what it equals.
    void AddMonomial(Element& out, const BigRational& c, std::vector<int> exponents) const {
        for (std::size_t k = exponents.size(); k-- > 0;) {
            if (exponents[k] < generators_[k].index) {
                continue;
            }
            exponents[k] -= generators_[k].index;
            const Element& power = generators_[k].power;
            for (std::size_t j = 0; j < power.size(); ++j) {
                if (power[j] == 0) {
                    continue;
                }
                std::vector<int> more = Exponents(j);
                for (std::size_t i = 0; i < more.size(); ++i) {
                    more[i] += exponents[i];
                }
                AddMonomial(out, c * power[j], more);
            }
            return;
        }
        std::size_t index = 0;
        for (std::size_t k = 0; k < exponents.size(); ++k) {
            index += static_cast<std::size_t>(exponents[k]) * generators_[k].stride;
        }
        out[index] += c;
    }

    std::optional<BigRational> RationalRoot(const Element& radicand, int n) const {
        for (std::size_t i = 1; i < radicand.size(); ++i) {
            if (radicand[i] != 0) {
                return std::nullopt;
            }
        }
        const BigRational& v = radicand[0];
        const auto root = [n](const BigInt& x) -> std::optional<BigInt> {
            BigInt r =
                static_cast<BigInt>(std::llround(std::pow(x.convert_to<long double>(), 1.0L / n)));
            for (int step = -1; step <= 1; ++step) {
                const BigInt candidate = r + step;
                if (candidate >= 0 &&
                    boost::multiprecision::pow(candidate, static_cast<unsigned>(n)) == x) {
                    return candidate;
                }
            }
            return std::nullopt;
        };
        const auto top = root(Num(v));
        const auto bottom = root(Den(v));
        if (!top || !bottom) {
            return std::nullopt;
        }
        return BigRational(*top, *bottom);
    }

    std::vector<Generator> generators_;
    std::size_t dimension_ = 1;
};

// A quotient of two numbers of one tower, for the reader's Evaluate: nothing is ever inverted,
// so a quotient by a formal zero shows as a zero denominator instead of an error.
struct TowerNumber {
    std::shared_ptr<RadicalTower> tower;
    RadicalTower::Element top;
    RadicalTower::Element bottom;

    static TowerNumber Of(const std::shared_ptr<RadicalTower>& tower, const BigRational& v) {
        return {tower, tower->Constant(v), tower->Constant(1)};
    }

    friend TowerNumber operator+(const TowerNumber& a, const TowerNumber& b) {
        const RadicalTower& t = *a.tower;
        return {a.tower, t.Sum(t.Product(a.top, b.bottom), t.Product(b.top, a.bottom)),
                t.Product(a.bottom, b.bottom)};
    }
    friend TowerNumber operator-(const TowerNumber& a, const TowerNumber& b) { return a + (-b); }
    friend TowerNumber operator*(const TowerNumber& a, const TowerNumber& b) {
        const RadicalTower& t = *a.tower;
        return {a.tower, t.Product(a.top, b.top), t.Product(a.bottom, b.bottom)};
    }
    friend TowerNumber operator/(const TowerNumber& a, const TowerNumber& b) {
        const RadicalTower& t = *a.tower;
        return {a.tower, t.Product(a.top, b.bottom), t.Product(a.bottom, b.top)};
    }
    TowerNumber operator-() const { return {tower, tower->Negated(top), bottom}; }

    bool FormallyZero() const { return tower->IsZero(top); }
    bool ZeroDenominator() const { return tower->IsZero(bottom); }
    long double Approx() const { return tower->Approx(top) / tower->Approx(bottom); }
};

// a = b exactly: a − b has a formally zero numerator.
inline bool ExactlyEqual(const TowerNumber& a, const TowerNumber& b) {
    return (a - b).FormallyZero();
}

// A formula of the write-up's answer as a tower number: numbers, sums, products, fractions,
// powers and roots of any index. Throws std::domain_error for a letter or a form it cannot hold.
inline TowerNumber TowerValue(const std::shared_ptr<RadicalTower>& tower,
                              const writeup::math::Expr& e) {
    using Kind = writeup::math::Expr::Kind;
    using writeup::math::TermSign;
    switch (e.kind) {
        case Kind::Number:
            return TowerNumber::Of(tower, e.value);
        case Kind::Group:
            return TowerValue(tower, e.parts[0]);
        case Kind::Sum: {
            TowerNumber sum = TowerNumber::Of(tower, 0);
            for (std::size_t i = 0; i < e.parts.size(); ++i) {
                const TowerNumber part = TowerValue(tower, e.parts[i]);
                if (e.signs[i] == TermSign::PlusMinus) {
                    throw std::domain_error("a «±» in a single value");
                }
                sum = e.signs[i] == TermSign::Minus ? sum - part : sum + part;
            }
            return sum;
        }
        case Kind::Product: {
            TowerNumber product = TowerNumber::Of(tower, 1);
            for (const auto& part : e.parts) {
                product = product * TowerValue(tower, part);
            }
            return product;
        }
        case Kind::Fraction:
            return TowerValue(tower, e.parts[0]) / TowerValue(tower, e.parts[1]);
        case Kind::Power: {
            const TowerNumber base = TowerValue(tower, e.parts[0]);
            TowerNumber power = base;
            for (int i = 1; i < e.exponent; ++i) {
                power = power * base;
            }
            return power;
        }
        case Kind::Root: {
            const int n = e.exponent > 2 ? e.exponent : 2;
            const TowerNumber radicand = TowerValue(tower, e.parts[0]);
            // ⁿ√(p/q) = ⁿ√(±p · |q|ⁿ⁻¹)/|q| for a rational q, the sign that of q.
            const RadicalTower::Element& q = radicand.bottom;
            for (std::size_t i = 1; i < q.size(); ++i) {
                if (q[i] != 0) {
                    throw std::domain_error("a root over an irrational denominator");
                }
            }
            const BigRational magnitude = q[0] < 0 ? BigRational(-q[0]) : q[0];
            RadicalTower::Element top = radicand.top;
            for (int i = 1; i < n; ++i) {
                top = tower->Product(top, tower->Constant(magnitude));
            }
            if (q[0] < 0) {
                top = tower->Negated(top);
            }
            return {tower, tower->Root(top, n), tower->Constant(magnitude)};
        }
        case Kind::Letter:
            break;
    }
    throw std::domain_error("a letter in a value");
}

}  // namespace morvela::testing
