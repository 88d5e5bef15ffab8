// Reading back the root values that a sheet or the factorization line prints, and substituting
// them into the equation: shared by the property test and the fuzz target.
#pragma once

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "solver/solution_sheet.h"

namespace morvela::printed_roots {

// The number after any leading blanks and "=" signs; NaN when none stands there.
inline double ReadBack(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '=')) {
        text.remove_prefix(1);
    }
    double value = NAN;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// |a·x² + b·x + c| against the size of its terms; 7 printed digits leave a relative error of
// 5E-7 in x, which moves the sum by at most about twice that of its largest term.
struct Substitution {
    double residual = 0;
    double scale = 0;
    bool IsRoot() const { return std::isfinite(residual) && residual <= 2e-6 * scale; }
};

inline Substitution Substitute(float a, float b, float c, double x) {
    return {std::fabs((static_cast<double>(a) * x + b) * x + c),
            std::fabs(a) * x * x + std::fabs(b) * std::fabs(x) + std::fabs(c)};
}

// Root values in the factorization line: the numbers after " - " or " + " in each "(x", and the
// root 0 of a factored-out x.
inline std::vector<double> FactorRoots(std::string_view line) {
    std::vector<double> roots;
    auto right = line.find(" = ");
    if (right == std::string_view::npos) {
        return roots;
    }
    for (auto pos = line.find("(x", right); pos != std::string_view::npos;
         pos = line.find("(x", pos + 2)) {
        if (pos + 5 > line.size()) {
            roots.push_back(NAN);
            break;
        }
        double magnitude = ReadBack(line.substr(pos + 5));
        roots.push_back(line[pos + 3] == '+' ? -magnitude : magnitude);
    }
    if (line.find("x(x", right) != std::string_view::npos ||
        line.find("x\u00B7x", right) != std::string_view::npos) {
        roots.push_back(0);
    }
    return roots;
}

// Root values a sheet prints: after "= " in the value slots of "x =" rows, after "= +/- " of
// the radical (both signs), and the root 0 of the factored-out x. A caption too short to hold
// its value reads NaN.
inline std::vector<double> SheetRoots(const SolutionSheet& sheet) {
    auto after = [&](Slot slot, std::size_t prefix) {
        std::string_view caption = sheet[slot].caption;
        return caption.size() > prefix ? ReadBack(caption.substr(prefix)) : NAN;
    };
    std::vector<double> roots;
    if (sheet[Slot::FirstValue].visible && sheet[Slot::FirstLeft].caption == "x =") {
        roots.push_back(after(Slot::FirstValue, 2));
    }
    if (sheet[Slot::SecondValue].visible) {
        if (sheet[Slot::RadicalRise].visible) {
            double x = after(Slot::SecondValue, 6);
            roots.insert(roots.end(), {x, -x});
        } else {
            roots.push_back(after(Slot::SecondValue, 2));
        }
    }
    if (sheet[Slot::LinearValue].visible) {
        roots.insert(roots.end(), {0.0, after(Slot::LinearValue, 2)});
    }
    return roots;
}

}  // namespace morvela::printed_roots
