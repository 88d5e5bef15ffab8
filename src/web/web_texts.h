// The page's own texts that the exported interface hands on (the solver's are in solver/texts.h;
// the pictures' titles too; the page's captions and messages are in page/page.html).
#pragma once

#include <string_view>

namespace morvela::web::texts {

inline constexpr std::string_view kPartGraph = "график функции";
inline constexpr std::string_view kBadSheetRequest =
    "Число вариантов — от 1 до {1}, код листа — целое неотрицательное число.";

}  // namespace morvela::web::texts
