// Exponents as superscript digits: «²», «¹⁶»; nothing for 1.
#pragma once

#include <string>

namespace morvela::equation {

std::string SuperscriptText(int exponent);

}  // namespace morvela::equation
