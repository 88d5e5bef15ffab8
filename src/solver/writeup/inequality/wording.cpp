/*
 * Fills text patterns whose marks {1} to {9} stand for pieces of formatted runs. It also words the
 * lead of an inequality step that scales both sides, turning the relation when the number is
 * negative.
 */
#include "solver/writeup/inequality/wording.h"

#include <string>

#include "solver/texts.h"
#include "solver/writeup/model/lines.h"
#include "solver/writeup/render/school_print.h"

namespace morvela::writeup {

Runs FillRuns(std::string_view pattern, std::initializer_list<Runs> pieces) {
    Runs out;
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A mark is exactly '{', one digit from 1 to 9 and '}', so "{0}" or "{12}" stays as
        // literal text. For example, "на {1}:" with one piece gives Txt("на "), then that piece,
        // then Txt(":").
        const bool mark = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
                          pattern[i + 1] >= '1' && pattern[i + 1] <= '9';
        if (!mark) {
            text += pattern[i];
            continue;
        }
        const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
        if (!text.empty()) {
            Append(out, Txt(text));
            text.clear();
        }
        // A mark that names a piece beyond those given writes nothing in its place.
        if (index < pieces.size()) {
            Append(out, *(pieces.begin() + index));
        }
        i += 2;
    }
    if (!text.empty()) {
        Append(out, Txt(text));
    }
    return out;
}

// Multiplied by the inverse when that is whole.
Runs ScaleInequalityLead(const BigRational& number, bool decimal, Relation& relation) {
    const bool turns = number < 0;
    if (turns) {
        relation = Turned(relation);
    }
    const BigRational inverse = 1 / number;
    // The relation has already been turned through the reference by this point. Multiplying is
    // chosen only when the inverse is whole and the number is not, or when the number is −1. For
    // example, 1/3 gives "multiply by 3", −1 gives "multiply by −1", and 2 gives "divide by 2".
    const bool multiply = number == -1 || (IsWhole(inverse) && !IsWhole(number));
    const std::string_view pattern =
        multiply ? (turns ? texts::kMultiplyInequalityTurning : texts::kMultiplyInequalityBy)
                 : (turns ? texts::kDivideInequalityTurning : texts::kDivideInequalityBy);
    return FillRuns(pattern, {Print(math::Number(multiply ? inverse : number, decimal))});
}

}  // namespace morvela::writeup
