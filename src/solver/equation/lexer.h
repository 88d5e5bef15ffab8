// The pupil's text as tokens: every form of a sign mapped to its kind, blanks dropped (but noted,
// since «x2» and «x 2» differ), letters checked against the unknown, the TeX of tex_commands.h
// mapped to the signs it stands for. Errors in single characters (an unknown symbol, letter or
// TeX command, a misplaced decimal comma, two unknowns) are found here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "solver/equation/expression.h"

namespace morvela::equation {

enum class TokenKind {
    Number,  // digits with at most one decimal point or comma between them
    Letter,  // the unknown
    Plus,
    Minus,
    Times,
    Divide,
    Caret,        // ^
    DoubleStar,   // **
    Superscript,  // a run of superscript digits (and signs, which make it no exponent)
    Open,         // ( [ {
    Close,        // ) ] }
    Relation,     // = < > ≤ ≥ and their other forms
    Frac,         // \frac, \dfrac, \tfrac: two parts in braces follow
    Root,         // √, sqrt, \sqrt: a bracket, a number or the unknown follows
};

struct Token {
    TokenKind kind = TokenKind::Number;
    Span span;
    std::string_view text;     // the token as written
    bool blankBefore = false;  // blanks between it and the token before
    int exponent = 0;          // Superscript: its value, or -1 when it is no whole number
    Relation relation = Relation::Equal;  // Relation
    int letter = 0;  // Letter: 0 for the first unknown of the text, 1 for a second one
};

struct Lexed {
    std::vector<Token> tokens;
    std::string unknown = "x";  // the letter to print for the unknown
    std::string second;         // the second unknown's, when two were allowed and written
    bool tex = false;           // some TeX was read: a command, braces, a wrapper
};

// Throws ReadFailure. `unknowns` is how many different letters the text may have: 1 for an
// equation, 2 for an equation of a system.
Lexed Lex(std::string_view text, int unknowns = 1);

// The tokens as they count for «did the reading change more than symbol forms»: each sign in
// its standard form, the unknown as printed, numbers with the decimal comma, a power as «^» and
// its digits, and «·» between two operands written side by side. (A text with TeX is always
// shown as understood; its forms are not compared.)
std::vector<std::string> StandardForms(const Lexed& lexed);

}  // namespace morvela::equation
