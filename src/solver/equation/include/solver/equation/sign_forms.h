// The forms of the signs the reader takes, for other readers of a pupil's lines (the check of a
// solution reads chains of numbers and letters that are no equation): the one table is the
// lexer's (signs.cpp).
#pragma once

namespace morvela::equation {

enum class SignForm { None, Plus, Minus, Times, Divide, Caret, Open, Close };

// What the character stands for among the arithmetic signs and brackets; None for anything else
// (a relation, a letter, a digit).
SignForm SignFormOf(char32_t c);

// The value of a superscript digit «²», or -1.
int SuperscriptDigitOf(char32_t c);

}  // namespace morvela::equation
