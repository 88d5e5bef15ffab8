// Reads one expression of a pupil's chain of equal expressions — «b² − 4ac», «(−5)² − 4 · 1 · 6»,
// «(5 − √13)/2», «(−b ± √D)/(2a)», «2√5» — and works out its value exactly, the letters taken
// from what the solution has said so far (a, b, c, k, D, D₁, x₁…). A «±» gives two values, the one
// with «−» first. What a line of such expressions claims is line_reading.h's business.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quad_value.h"

namespace morvela::check {

// Values by name: «a», «D», «D1» (D₁), «x1» (x₁); Latin letters, subscripts as digits.
using Letters = std::map<std::string, QuadValue>;

enum class ValueStatus {
    Worked,         // the value is known
    NotRead,        // not an expression this reader takes
    UnknownLetter,  // a letter with no value yet, or the unknown itself
    BeyondForm,     // two different radicals, a root of an irrational number
    DivisionByZero,
};

struct ExprValue {
    ValueStatus status = ValueStatus::NotRead;
    std::vector<QuadValue> values;  // one, or two for a «±» (minus first)
    // For an expression that is one fraction «P/Q» at the top: the value of Q (for the first
    // branch), to tell a formula's «a» from «2a».
    std::optional<QuadValue> denominator;
    bool letters = false;  // some letter was read
};

ExprValue ValueOf(std::string_view text, const Letters& letters);

// A name as the reader keys it: «x₁» → «x1», «D₁» → «D1», Cyrillic х, а, с, к as the Latin
// letters; «x₁,₂» → «x12». Empty when the text is no name.
std::string NameOf(std::string_view text);

}  // namespace morvela::check
