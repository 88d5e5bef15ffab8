// The characters of a pupil's text as the lexer sorts them: digits and separators, the letters
// an unknown may be written with and the name each stands for, the superscript digits and signs,
// the one-character signs and the relations written with one sign or two.
#pragma once

#include <string_view>

#include "lexer.h"
#include "solver/equation/sign_forms.h"

namespace morvela::equation {

bool IsDigit(char32_t c);
bool IsSeparator(char32_t c);
// Latin x and X, Cyrillic х and Х.
bool IsX(char32_t c);
// The other letters an unknown may have, kept as written.
bool IsOtherUnknown(char32_t c);
// The letter printed for an unknown written as `c` (`written` its bytes): x for x, X, х and Х, y
// for the Cyrillic у, which looks the same, any other unknown as written; empty for a letter that
// is no unknown.
std::string_view UnknownName(char32_t c, std::string_view written);
bool IsAsciiLetter(char32_t c);
// Letters of the alphabets a pupil's text may carry: Latin, Greek, Cyrillic.
bool IsLetter(char32_t c);
// The value of a superscript digit, or -1.
int SuperscriptDigit(char32_t c);
bool IsSuperscriptSign(char32_t c);
// One-character signs.
bool SignKind(char32_t c, TokenKind& kind);
// One-character signs of a relation: = < > ≤ ≥ ⩽ ⩾.
bool RelationOf(char32_t c, Relation& relation);
// The relation of two signs written as one: «<=», «>=», «=<», «=>».
bool TwoCharRelation(char first, char second, Relation& relation);

}  // namespace morvela::equation
