/*
 * Polynomials in two letters with rational coefficients, stored as a map from a pair of powers to
 * a coefficient. Add is the one way a term enters the map: it skips zero coefficients and erases a
 * term whose sum cancels, so no stored coefficient is ever zero. The queries read the map
 * directly, while the filters, the swap and the operators each build a fresh Bivariate through
 * Add.
 */
#include "solver/equation/bivariate.h"

#include <algorithm>

namespace morvela::equation {

Bivariate::Bivariate(const BigRational& constant) {
    Add({0, 0}, constant);
}

Bivariate Bivariate::Unknown(int letter) {
    Bivariate p;
    // Letter 0 is the first power; any other value of letter counts as the second.
    p.Add(letter == 0 ? Powers{1, 0} : Powers{0, 1}, 1);
    return p;
}

void Bivariate::Add(const Powers& powers, const BigRational& coefficient) {
    if (coefficient == 0) {
        return;
    }
    // try_emplace inserts only when the powers are new; otherwise the coefficient is summed in
    // place.
    auto [at, inserted] = terms_.try_emplace(powers, coefficient);
    if (!inserted) {
        at->second += coefficient;
        // Erasing a cancelled term keeps zeros out. For example, adding −3 to a stored 3 at (1, 1)
        // removes the entry, so At gives 0 and Degree skips it.
        if (at->second == 0) {
            terms_.erase(at);
        }
    }
}

BigRational Bivariate::At(int i, int j) const {
    const auto at = terms_.find({i, j});
    return at == terms_.end() ? BigRational(0) : at->second;
}

int Bivariate::Degree() const {
    // For example, −1 stands for the zero polynomial, so a constant 5 gives 0 and an empty map
    // gives −1.
    int degree = -1;
    for (const auto& [powers, coefficient] : terms_) {
        degree = std::max(degree, powers.first + powers.second);
    }
    return degree;
}

int Bivariate::DegreeIn(int letter) const {
    int degree = -1;
    for (const auto& [powers, coefficient] : terms_) {
        const int power = letter == 0 ? powers.first : powers.second;
        // Only positive powers count, so a polynomial without the letter, a constant included,
        // gives −1 rather than 0.
        if (power > 0) {
            degree = std::max(degree, power);
        }
    }
    return degree;
}

Bivariate Bivariate::Part(int degree) const {
    Bivariate part;
    for (const auto& [powers, coefficient] : terms_) {
        if (powers.first + powers.second == degree) {
            part.Add(powers, coefficient);
        }
    }
    return part;
}

Bivariate Bivariate::TermsWith(int letter) const {
    Bivariate part;
    for (const auto& [powers, coefficient] : terms_) {
        if ((letter == 0 ? powers.first : powers.second) > 0) {
            part.Add(powers, coefficient);
        }
    }
    return part;
}

Bivariate Bivariate::Swapped() const {
    Bivariate swapped;
    for (const auto& [powers, coefficient] : terms_) {
        swapped.Add({powers.second, powers.first}, coefficient);
    }
    return swapped;
}

Bivariate Bivariate::operator-() const {
    return *this * BigRational(-1);
}

Bivariate operator+(const Bivariate& p, const Bivariate& q) {
    Bivariate sum = p;
    for (const auto& [powers, coefficient] : q.terms_) {
        sum.Add(powers, coefficient);
    }
    return sum;
}

Bivariate operator-(const Bivariate& p, const Bivariate& q) {
    return p + -q;
}

// Powers add pairwise and Add merges equal powers. For example, in (x + y)(x − y) the xy and −xy
// products cancel and are erased.
Bivariate operator*(const Bivariate& p, const Bivariate& q) {
    Bivariate product;
    for (const auto& [a, ca] : p.terms_) {
        for (const auto& [b, cb] : q.terms_) {
            product.Add({a.first + b.first, a.second + b.second}, ca * cb);
        }
    }
    return product;
}

Bivariate operator*(const Bivariate& p, const BigRational& k) {
    Bivariate product;
    for (const auto& [powers, coefficient] : p.terms_) {
        product.Add(powers, coefficient * k);
    }
    return product;
}

}  // namespace morvela::equation
