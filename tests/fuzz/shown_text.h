// What every line the program shows must be: valid UTF-8, and every number in it a number.
#pragma once

#include <string>
#include <string_view>

namespace morvela::fuzz {

// The first fault of a shown line, or "" when it has none: bytes that are not UTF-8, a control
// character, "inf" or "nan" in any case, a Latin letter other than x, A, D and the exponent's E,
// or a run of digits and points with more than one point.
std::string ShownTextFault(std::string_view line);

// The first fault of a line of the worked solution, whose words have more letters (b/a, k, i):
// bytes that are not UTF-8, a control character, or "inf" or "nan" in any case.
std::string WrittenTextFault(std::string_view line);

// The first mark of a line of the worked solution that the school's notation rules out, or "":
// the hyphen-minus as a minus sign (a hyphen between two Cyrillic letters is a word's), «*» for a
// product, a float's exponent «E+» or «E-», a decimal point before a digit («.5», «1.5»).
std::string NotationFault(std::string_view line);

}  // namespace morvela::fuzz
