// A generated task's text in school notation, from whole coefficients: «2x² − 3x − 5»,
// «(2x − 1)», «x⁴ − 13x² + 36». The minus sign −, no coefficient 1, the powers as superscripts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace morvela::worksheet {

// A whole number with the minus sign «−».
std::string NumberText(std::int64_t value);
// The polynomial with these coefficients, the highest power first; terms with 0 left out, 0 for
// none.
std::string PolynomialText(const std::vector<std::int64_t>& coefficients);
// The same in brackets when it has more than one term or starts with a minus.
std::string BracketedText(const std::vector<std::int64_t>& coefficients);
// A numerator «k·x + c», the positive term first as a pupil writes it: «(30 − x)», not «(−x + 30)»;
// in brackets when it has two terms.
std::string NumeratorText(std::int64_t k, std::int64_t c);
// «3x² + 2x − 1 = 0» and the like: the two sides joined by the sign.
std::string Relation(const std::string& left, std::string_view sign, const std::string& right);

}  // namespace morvela::worksheet
