// A pupil's line cut into the pieces the forms of line_reading.h are made of: the items of a
// list, the links of a chain, the text without the blanks around it. Nothing is read as
// mathematics here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace morvela::check {

// The text split at the separators a pupil lists with: «;», «, » (a comma and a blank, so that
// «2,5» stays a number), « или », « и », outside brackets; pieces trimmed, empty ones dropped.
std::vector<std::string> ListItems(std::string_view text);

// The pieces between the top-level «=» signs.
std::vector<std::string> ChainLinks(std::string_view text);

std::string Trimmed(std::string_view text);

}  // namespace morvela::check
