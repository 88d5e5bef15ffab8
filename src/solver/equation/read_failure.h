// How the reader's parts give up: a ReadFailure carries the finished ReadError up to
// ReadEquation, which returns it. Also the quoting of pieces of the pupil's text in messages.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "solver/equation/reader.h"
#include "solver/texts.h"

namespace morvela::equation {

struct ReadFailure {
    ReadError error;
    bool thirdLetter = false;  // a system's equation with a third unknown letter
};

using texts::Fill;

[[noreturn]] void Fail(Span where, std::string message);
// The same for a bound met rather than a fault in the text.
[[noreturn]] void FailAtLimit(ReadLimit limit, Span where, std::string message);

// The piece of the text to put between «»: blanks made plain spaces and runs of them one, no
// blanks at the ends, invisible characters as U+XXXX, a long piece cut in the middle with «…».
std::string Quote(std::string_view text, Span piece);

// The same, but a long piece keeps its end and loses its start: for «после «…»».
std::string QuoteEnd(std::string_view text, Span piece);

// «в начале строки», or «после «…»» with the end of the text before `offset`.
std::string Where(std::string_view text, std::size_t offset);

// The span from the start of one piece to the end of another.
inline Span Through(Span first, Span last) {
    return {first.offset, last.end() - first.offset};
}

}  // namespace morvela::equation
