// Random equations of the kinds pupils write (sums of products, squares of brackets, numbers
// times brackets, quotients, powers that cancel, decimals, on both sides, in every form of the
// signs and with several letters), for the property tests of the reader and of the write-up.
#pragma once

#include <random>
#include <string>
#include <vector>

namespace morvela::testing {

// Random texts from the kinds of terms below.
class Generator {
  public:
    explicit Generator(unsigned seed) : random_(seed) {}

    std::string Equation() {
        static const std::vector<std::string> letters = {"x", "x", "X", "х", "Х", "t", "y"};
        letter_ = Pick(letters);
        std::string text = Side();
        if (Chance(5)) {
            return text;  // no «=»
        }
        return text + Blank() + "=" + Blank() + Side();
    }

  private:
    int Number(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool Chance(int oneIn) { return Number(1, oneIn) == 1; }
    const std::string& Pick(const std::vector<std::string>& from) {
        return from[static_cast<std::size_t>(Number(0, static_cast<int>(from.size()) - 1))];
    }

    std::string Blank() { return Chance(4) ? "" : Pick({" ", " ", "\u00A0", "\u2009"}); }
    std::string Minus() { return Pick({"-", "-", "−", "–", "—"}); }
    std::string Times() { return Pick({"*", "·", "×", "⋅"}); }
    std::string Square() { return Pick({"²", "^2", "**2"}); }

    // A positive number: whole, or a decimal with a point or a comma.
    std::string Positive() {
        if (Chance(5)) {
            return std::to_string(Number(0, 9)) + Pick({",", "."}) + std::to_string(Number(1, 9));
        }
        return std::to_string(Number(1, 12));
    }

    // «3x», «x», «0,5x», «3·x».
    std::string Linear() {
        switch (Number(0, 3)) {
            case 0:
                return letter_;
            case 1:
                return Positive() + Blank() + Times() + Blank() + letter_;
            default:
                return Positive() + letter_;
        }
    }

    // A two-term bracket «(2x − 3)», with square brackets now and then.
    std::string Bracket() {
        const bool square = Chance(6);
        const std::string first = Chance(4) ? Minus() + Linear() : Linear();
        return std::string(square ? "[" : "(") + first + Blank() + (Chance(2) ? "+" : Minus()) +
               Blank() + Positive() + (square ? "]" : ")");
    }

    std::string Term() {
        switch (Number(0, 11)) {
            case 0:
            case 1:
                return Positive();
            case 2:
            case 3:
                return Linear();
            case 4:
                // x², 3x², «3x2» (the lost square) when the unknown is a Latin or Cyrillic x.
                if (letter_ != "t" && letter_ != "y" && Chance(3)) {
                    return std::to_string(Number(1, 9)) + letter_ + "2";
                }
                return (Chance(2) ? Positive() : std::string()) + letter_ + Square();
            case 5:
                return Bracket() + Bracket();
            case 6:
                return Bracket() + Square();
            case 7:
                return Positive() + Bracket();
            case 8:
                return letter_ + Bracket();
            case 9:
                return Bracket() + Blank() + Pick({"/", ":", "÷"}) + Blank() +
                       std::to_string(Number(1, 7));
            case 10:
                // Cubes that cancel: (x + a)³ − x³, or x·x·x − x³.
                if (Chance(2)) {
                    return "((" + letter_ + " + " + Positive() + ")^3" + Blank() + Minus() +
                           Blank() + letter_ + "³)";
                }
                return "(" + letter_ + Times() + letter_ + Times() + letter_ + Blank() + Minus() +
                       Blank() + letter_ + "**3)";
            default:
                return Minus() + Bracket();
        }
    }

    std::string Side() {
        std::string side = Chance(5) ? Minus() + Linear() : Term();
        for (int terms = Number(0, 3); terms > 0; --terms) {
            side += Blank() + (Chance(2) ? "+" : Minus()) + Blank() + Term();
        }
        return side;
    }

    std::mt19937 random_;
    std::string letter_;
};

}  // namespace morvela::testing
