// Random inequalities of the kinds pupils write, for the property tests of the reader and of the
// inequality write-up: a generated equation (generated_equations.h) with a sign of inequality in
// place of «=»; and products of factors compared with 0, the interval method's ground: linear
// factors with whole, fractional and decimal zeros, the unknown alone, quadratic factors with
// two, one, irrational or no zeros, powers, numbers and minus signs in front, leading
// coefficients of either sign, quotients of such products with «/» or \frac, and 0 on either
// side; one linear factor raised to a power; a polynomial above the second degree with its
// brackets opened.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "support/generated_equations.h"

namespace morvela::testing {

class InequalityGenerator {
  public:
    explicit InequalityGenerator(unsigned seed) : random_(seed), equations_(seed + 1) {}

    // A generated equation, its «=» (or the «= 0» it left out) made a sign of inequality.
    std::string FromEquation() {
        std::string text = equations_.Equation();
        const std::size_t equals = text.find('=');
        if (equals == std::string::npos) {
            return text + " " + Relation() + " 0";
        }
        return text.replace(equals, 1, Relation());
    }

    // A product or a quotient of factors compared with 0.
    std::string Factored() {
        std::string product = Chance(3) ? Quotient() : Product(Number(2, 3));
        if (Chance(8)) {
            return "0 " + Relation() + " " + product;
        }
        return product + " " + Relation() + " 0";
    }

    // One linear factor raised to a power, mostly even, now and then a number in front, compared
    // with 0 on either side: «(x - 5)^2 > 0», «0 <= (3 - 2x)^4», «-(x + 1)² < 0».
    std::string Power() {
        std::string base;
        switch (Number(0, 4)) {
            case 0:
                base = "x";
                break;
            case 1:
                base = "(x" + Signed(Number(-6, 6)) + ")";
                break;
            case 2:
                base = "(" + std::to_string(Number(2, 4)) + "x" + Signed(Number(-7, 7)) + ")";
                break;
            case 3:
                base = "(" + std::to_string(Number(-5, 5)) + " - " + std::to_string(Number(2, 3)) +
                       "x)";
                break;
            default:
                base = "(x" + Signed(Number(-3, 3)) + "," + std::to_string(Number(1, 9)) + ")";
                break;
        }
        const std::string side = Front() + base + Pick({"^2", "²", "^4", "^6", "^3"});
        if (Chance(4)) {
            return "0 " + Relation() + " " + side;
        }
        return side + " " + Relation() + " 0";
    }

    // A polynomial above the second degree with its brackets opened, the product of a few
    // linear and quadratic factors (zeros whole, fractional, irrational, repeated or none),
    // sometimes times −1 or 2, its terms now and then split between the sides: «x^3 - 9x <= 0»,
    // «x^4 + 9 >= 10x^2».
    std::string Expanded() {
        std::vector<long long> p{1};  // from the free term up
        while (p.size() < 4 || (p.size() < 6 && Chance(2))) {
            p = Times(p, PolynomialFactor());
        }
        const long long scale = Pick(std::vector<int>{1, 1, 1, -1, 2, -2});
        for (long long& k : p) {
            k *= scale;
        }
        std::string left;
        std::string right;
        for (int power = static_cast<int>(p.size()) - 1; power >= 0; --power) {
            const long long k = p[static_cast<std::size_t>(power)];
            if (k == 0) {
                continue;
            }
            const bool moved = power < static_cast<int>(p.size()) - 1 && Chance(5);
            std::string& side = moved ? right : left;
            side += TermText(moved ? -k : k, power, side.empty());
        }
        return left + " " + Relation() + " " + (right.empty() ? "0" : right);
    }

    // A fraction that is not yet compared with 0: «(2x - 1)/(x + 3) < 1», «3/(x - 1) >= 1/(x + 2)»,
    // «x/(x - 2) + 1 > 0».
    std::string FractionWithRightSide() {
        const std::string relation = " " + Relation() + " ";
        const std::string over = "/(x" + Signed(Number(-5, 5) * 2 + 1) + ")";
        switch (Number(0, 2)) {
            case 0: {
                const int k = Number(1, 3);
                return "(" + (k == 1 ? std::string() : std::to_string(k)) + "x" +
                       Signed(Number(1, 5) * (Chance(2) ? -1 : 1)) + ")" + over + relation +
                       std::to_string(Number(-3, 3));
            }
            case 1:
                return std::to_string(Number(1, 5)) + over + relation +
                       std::to_string(Number(1, 5)) + "/(x" + Signed(Number(-4, 4) * 2) + ")";
            default:
                return "x" + over + Signed(Number(-3, 3) * 2 + 1) + relation + "0";
        }
    }

  private:
    static std::vector<long long> Times(const std::vector<long long>& p,
                                        const std::vector<long long>& q) {
        std::vector<long long> out(p.size() + q.size() - 1, 0);
        for (std::size_t i = 0; i < p.size(); ++i) {
            for (std::size_t j = 0; j < q.size(); ++j) {
                out[i + j] += p[i] * q[j];
            }
        }
        return out;
    }

    // From the free term up: x − a, 2x − a, x² − c, x² + c, x.
    std::vector<long long> PolynomialFactor() {
        switch (Number(0, 5)) {
            case 0:
            case 1:
                return {-Number(-4, 4), 1};
            case 2:
                return {-(2 * Number(-2, 2) + 1), 2};
            case 3:
                return {-Pick(std::vector<int>{1, 2, 3, 4, 5}), 0, 1};
            case 4:
                return {Number(1, 4), 0, 1};
            default:
                return {0, 1};
        }
    }

    // «x^3», « - 9x», «+ 2»: a term as it follows others, or first.
    static std::string TermText(long long k, int power, bool first) {
        const long long magnitude = k < 0 ? -k : k;
        std::string text = first ? (k < 0 ? "-" : "") : (k < 0 ? " - " : " + ");
        if (magnitude != 1 || power == 0) {
            text += std::to_string(magnitude);
        }
        if (power >= 1) {
            text += "x";
        }
        if (power >= 2) {
            text += "^" + std::to_string(power);
        }
        return text;
    }

    int Number(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool Chance(int oneIn) { return Number(1, oneIn) == 1; }
    const std::string& Pick(const std::vector<std::string>& from) {
        return from[static_cast<std::size_t>(Number(0, static_cast<int>(from.size()) - 1))];
    }

    std::string Relation() { return Pick({"<", ">", "<=", ">=", "≤", "≥", "⩽", "=>"}); }
    std::string Signed(int value) {
        return value < 0 ? " - " + std::to_string(-value) : " + " + std::to_string(value);
    }
    // « + 3x», « − x», nothing for 0.
    std::string SignedX(int value) {
        if (value == 0) {
            return "";
        }
        const std::string magnitude =
            value == 1 || value == -1 ? "" : std::to_string(value < 0 ? -value : value);
        return (value < 0 ? " - " : " + ") + magnitude + "x";
    }

    // A factor in brackets (the unknown alone bare), sometimes raised to a power.
    std::string Factor() {
        std::string factor;
        switch (Number(0, 9)) {
            case 0:
                factor = "x";
                break;
            case 1:
            case 2:
                factor = "(x" + Signed(Number(-6, 6)) + ")";
                break;
            case 3:
                factor = "(" + std::to_string(Number(2, 4)) + "x" + Signed(Number(-7, 7)) + ")";
                break;
            case 4:
                factor = "(" + std::to_string(Number(-5, 5)) + " - " +
                         (Chance(2) ? "" : std::to_string(Number(2, 3))) + "x)";
                break;
            case 5:
                factor = "(x" + Signed(Number(-3, 3)) + "," + std::to_string(Number(1, 9)) + ")";
                break;
            case 6:
                factor = "(x^2 - " + std::to_string(Pick(std::vector<int>{1, 2, 3, 4, 5, 9})) + ")";
                break;
            case 7:
                factor = "(x^2" + SignedX(Number(-6, 6)) + Signed(Number(-9, 9)) + ")";
                break;
            case 8:
                factor = "(" + std::to_string(Number(2, 3)) + "x^2" + SignedX(Number(-5, 5)) +
                         Signed(Number(-4, 4)) + ")";
                break;
            default:
                factor = "(-x^2" + SignedX(Number(-4, 4)) + Signed(Number(-4, 4)) + ")";
                break;
        }
        if (Chance(5)) {
            factor += Pick({"^2", "^3", "²"});
        }
        return factor;
    }

    int Pick(const std::vector<int>& from) {
        return from[static_cast<std::size_t>(Number(0, static_cast<int>(from.size()) - 1))];
    }

    // A number or a minus in front, now and then.
    std::string Front() {
        if (!Chance(4)) {
            return "";
        }
        return Pick({"-", "2", "-3", "0,5", "-1/2 · "});
    }

    std::string Product(int factors) {
        std::string product = Front();
        for (int i = 0; i < factors; ++i) {
            product += (i > 0 && Chance(4)) ? " · " + Factor() : Factor();
        }
        return product;
    }

    std::string Quotient() {
        const std::string top = Chance(5) ? std::to_string(Number(1, 5)) : Product(Number(1, 2));
        const std::string bottom = Product(Number(1, 2));
        if (Chance(4)) {
            return "\\frac{" + top + "}{" + bottom + "}";
        }
        return "(" + top + ")/(" + bottom + ")";
    }

    std::mt19937 random_;
    Generator equations_;
};

}  // namespace morvela::testing
