#include "solver/equation/reader.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "expand.h"
#include "factors.h"
#include "lexer.h"
#include "parser.h"
#include "read_failure.h"
#include "same_roots.h"
#include "solver/equation/utf8.h"
#include "solver/texts.h"
#include "whole_text.h"

namespace morvela::equation {
namespace {

// Characters of the text quoted when it is too long to read.
constexpr std::size_t kTooLongQuote = 24;

// Refused before anything else is done: only the first kMaxChars + 1 characters are looked at.
void CheckLength(std::string_view text) {
    const std::size_t cap = OffsetAfterChars(text, kMaxChars);
    if (cap == text.size()) {
        return;
    }
    const std::size_t shown = OffsetAfterChars(text, kTooLongQuote);
    FailAtLimit(ReadLimit::Length, {cap, text.size() - cap},
                Fill(texts::kReadTooLong, {Quote(text, {0, shown}) + "…", WholeText(kMaxChars)}));
}

void CheckEncoding(std::string_view text) {
    const std::size_t bad = FirstInvalidByte(text);
    if (bad < text.size()) {
        Fail({bad, 1}, Fill(texts::kReadNotUtf8, {Where(text, bad)}));
    }
}

// The standard form must read again (the round trip of «Понято как»): it has more characters
// than the text when signs are put in brackets or blanks around signs, and deeper brackets when
// a signed factor is put in them, so a text whose standard form passes a cap is refused here.
void CheckStandardForm(std::string_view text, std::string_view understood) {
    const std::size_t shown = OffsetAfterChars(text, kTooLongQuote);
    const std::string start = Quote(text, {0, shown}) + (shown < text.size() ? "…" : "");
    if (OffsetAfterChars(understood, kMaxChars) < understood.size()) {
        FailAtLimit(ReadLimit::Length, {0, text.size()},
                    Fill(texts::kReadUnderstoodTooLong,
                         {start, WholeText(static_cast<std::int64_t>(CharCount(understood))),
                          WholeText(kMaxChars)}));
    }
    int depth = 0;
    for (char c : understood) {
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        if (depth > kMaxNesting) {
            FailAtLimit(ReadLimit::Nesting, {0, text.size()},
                        Fill(texts::kReadUnderstoodTooDeep, {start, WholeText(kMaxNesting)}));
        }
    }
}

// The degree, the collected polynomial and, up to the square, a, b, c.
void SetCoefficients(const std::vector<Monomial>& collected, Reading& reading) {
    int top = -1;
    for (const Monomial& m : collected) {
        top = std::max(top, m.power);
    }
    std::vector<BigRational> coefficients(static_cast<std::size_t>(top + 1));
    for (const Monomial& m : collected) {
        coefficients[static_cast<std::size_t>(m.power)] = m.coefficient;
    }
    reading.difference = algebra::Polynomial(std::move(coefficients));
    if (top > 2) {
        reading.degree = Degree::Higher;
        return;
    }
    for (const Monomial& m : collected) {
        (m.power == 2 ? reading.a : m.power == 1 ? reading.b : reading.c) = m.coefficient;
    }
    reading.degree = static_cast<Degree>(top);
}

// True when the reading changed more than blanks and the forms of signs, or read «x2» as x²,
// or multiplied right after a quotient or a caret power («1/2x»), which a pupil may have meant
// otherwise.
bool ShowUnderstood(const Lexed& written, const Parsed& parsed, const std::string& understood) {
    if (written.tex || parsed.squareFromDigit || parsed.ambiguousProduct) {
        return true;
    }
    try {
        return StandardForms(written) != StandardForms(Lex(understood));
    } catch (const ReadFailure&) {
        return true;  // cannot happen: the standard notation always reads
    }
}

// Both sides expanded and collected into the polynomial, its degree and a, b, c; for a fractional
// equation, its denominators only.
void Collect(const Equation& equation, Expander& expander, Reading& reading) {
    reading.denominators = expander.Denominators(equation);
    if (reading.fractional()) {
        return;
    }
    reading.left = expander.Side(equation.left);
    reading.right = expander.Side(equation.right);
    SetCoefficients(expander.Difference(reading.left, reading.right), reading);
}

// An inequality: read as an equation is, unless it is a product of factors compared with 0 that
// has the unknown in a denominator or is above the second degree; then its sides are left as
// factors. Any other quotient with the unknown in its divisor keeps its denominators, to be brought
// to one fraction by the write-up; any other inequality above the second degree is read as an
// equation is, and whether it factors is the write-up's question.
void ReadInequality(std::string_view text, const Equation& equation, Expander& expander,
                    Reading& reading) {
    reading.factored = FactorsOf(text, equation, expander);
    const Node* quotient = QuotientWithUnknownDivisor(equation.left);
    if (quotient == nullptr) {
        quotient = QuotientWithUnknownDivisor(equation.right);
    }
    if (quotient != nullptr) {
        // Not as factors against 0: the write-up brings it to one fraction first, and the
        // denominators the pupil wrote say which values are excluded.
        if (!reading.factored) {
            reading.denominators = expander.Denominators(equation);
        }
        reading.degree = Degree::Fraction;
        return;
    }
    if (reading.factored && DegreeOf(*reading.factored) > 2) {
        reading.degree = Degree::Higher;
        return;
    }
    reading.left = expander.Side(equation.left);
    reading.right = expander.Side(equation.right);
    SetCoefficients(expander.Difference(reading.left, reading.right), reading);
}

// The second stage: a tree into a reading, `quoted` the text its spans point into.
Reading ReadTree(Equation equation, std::string_view unknown, std::string_view quoted,
                 ReadOptions options) {
    Reading reading;
    reading.unknown = std::string(unknown);
    Expander expander(quoted);
    if (HasRoot(equation.left) || HasRoot(equation.right)) {
        CancelledRoots cancelled = CancelRoots(quoted, equation, options.cancelRoots, expander);
        Collect(cancelled.rest, expander, reading);
        reading.cancelledRoots = std::move(cancelled);
    } else if (equation.relation == Relation::Equal) {
        Collect(equation, expander, reading);
    } else {
        ReadInequality(quoted, equation, expander, reading);
    }
    reading.equation = std::move(equation);
    return reading;
}

Reading Read(std::string_view text, ReadOptions options) {
    CheckLength(text);
    CheckEncoding(text);
    const Lexed lexed = Lex(text);
    if (lexed.tokens.empty()) {
        Fail({0, text.size()}, std::string(texts::kReadEmpty));
    }
    Parsed parsed = Parse(text, lexed);
    std::string understood = EquationText(parsed.equation, lexed.unknown);
    CheckStandardForm(text, understood);
    const bool showUnderstood = ShowUnderstood(lexed, parsed, understood);
    Reading reading = ReadTree(std::move(parsed.equation), lexed.unknown, text, options);
    reading.showUnderstood = showUnderstood;
    reading.understood = std::move(understood);
    reading.squareFromDigit = parsed.squareFromDigit;
    return reading;
}

}  // namespace

std::variant<Reading, ReadError> ReadEquation(std::string_view text, ReadOptions options) {
    try {
        return Read(text, options);
    } catch (ReadFailure& failure) {
        return std::move(failure.error);
    }
}

std::variant<Reading, ReadError> ReadBuilt(const Equation& equation, std::string_view unknown) {
    try {
        std::string understood = EquationText(equation, unknown);
        Reading reading = ReadTree(equation, unknown, understood, {});
        reading.understood = std::move(understood);
        return reading;
    } catch (ReadFailure& failure) {
        return std::move(failure.error);
    }
}

std::size_t CharacterCount(std::string_view text) {
    return CharCount(text);
}

std::string QuotedPiece(std::string_view text, Span piece) {
    return Quote(text, piece);
}

}  // namespace morvela::equation
