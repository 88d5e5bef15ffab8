// Random inequalities of the kinds pupils write, for the property tests of the reader and of the
// inequality write-up: a generated equation (generated_equations.h) with a sign of inequality in
// place of «=»; and products of factors compared with 0, the interval method's ground: linear
// factors with whole, fractional and decimal zeros, the unknown alone, quadratic factors with
// two, one, irrational or no zeros, powers, numbers and minus signs in front, leading
// coefficients of either sign, quotients of such products with «/» or \frac, and 0 on either
// side; and one linear factor raised to a power.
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

  private:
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
