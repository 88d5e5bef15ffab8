// Fuzz target over the equation reader and the typed write-up: the input is one line of text, any
// bytes. A reading it accepts must agree with the equation as written: the degree that of the
// collected polynomial, and a, b, c its coefficients up to the square; each side's monomials and
// the polynomial equal to the tree at two points (a fractional reading: denominators none of
// which is zero for every x, nothing collected; an inequality read as factors: their product
// equal to the side that is not 0); the standard form read back to the same equation, printing
// itself. It is then written out whole (the write-up's options taken from the input's bytes) and
// rendered as plain text and HTML, both valid UTF-8: every text that reads is solved, exactly,
// with the equation first and the answer once, after it only the graph's titled part, and every
// line after the first (which may be the text as typed) in the school's notation; only an
// equation above the square or a fractional one may be refused instead. A refusal, the reader's
// or the write-up's, must be one non-empty sentence in valid UTF-8 pointing inside the text. Any
// fault prints the input and aborts, so that libFuzzer keeps it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "shown_text.h"
#include "solver/equation/expression.h"
#include "solver/equation/reader.h"
#include "solver/writeup/render/html_text.h"
#include "solver/writeup/render/plain_text.h"
#include "solver/writeup/typed_equation.h"
#include "support/factored_value.h"
#include "support/monomial_sum.h"

namespace morvela::equation::fuzz {
namespace {

using morvela::testing::FactoredValue;
using morvela::testing::MonomialSum;

std::string_view input;

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "\nFAULT: %s\n  input (%zu bytes):", what.c_str(), input.size());
    for (unsigned char c : input.substr(0, 200)) {
        std::fprintf(stderr, (c >= 0x20 && c < 0x7F) ? "%c" : "\\x%02X", c);
    }
    std::fprintf(stderr, "\n");
    std::abort();
}

// Strict UTF-8, written here rather than taken from the reader, which it checks.
bool ValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto lead = static_cast<unsigned char>(s[i]);
        std::size_t n = lead < 0x80                    ? 1
                        : lead >= 0xC2 && lead <= 0xDF ? 2
                        : lead >= 0xE0 && lead <= 0xEF ? 3
                        : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                       : 0;
        if (n == 0 || i + n > s.size()) {
            return false;
        }
        std::uint32_t code = n == 1 ? lead : lead & (0x7F >> n);
        for (std::size_t k = 1; k < n; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            code = (code << 6) | (next & 0x3F);
        }
        const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < least[n] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += n;
    }
    return true;
}

// The factors multiply back to the side that is not 0, wherever no divisor is 0 (a divisor of
// the tree is 0 exactly where one of the factors' is).
void CheckFactors(const Reading& r) {
    const Node& side = r.factored->onRight ? r.equation.right : r.equation.left;
    for (const BigRational& x : {BigRational(2), BigRational(-1, 3), BigRational(7, 5)}) {
        const std::optional<BigRational> product = FactoredValue(*r.factored, x);
        if (!product) {
            continue;
        }
        if (*product != Evaluate(side, x)) {
            Fail("the factors differ from the side as written");
        }
    }
}

void CheckFractional(const Reading& r) {
    for (const WrittenDenominator& d : r.denominators) {
        if (d.zeros.IsZero()) {
            Fail("a denominator zero for every x was accepted");
        }
    }
    if (!r.left.terms.empty() || !r.right.terms.empty() || !r.difference.IsZero()) {
        Fail("a fractional reading has collected terms");
    }
}

// What the reading collected against the equation it was collected from.
void CheckCollected(const Reading& r) {
    if (r.factored) {
        CheckFactors(r);
    }
    const bool inequality = r.equation.relation != Relation::Equal;
    // An inequality with a fraction is read as factors against 0, or with the denominators it is
    // brought to one fraction over; one above the second degree as factors, or collected like an
    // equation (checked below).
    if (r.degree == Degree::Fraction) {
        if (!inequality) {
            Fail("an equation read as a fraction of factors");
        }
        if (!r.factored && r.denominators.empty()) {
            Fail("a fractional inequality kept neither its factors nor its denominators");
        }
        return;
    }
    if (inequality && r.degree == Degree::Higher && r.factored) {
        return;
    }
    if (r.fractional()) {
        CheckFractional(r);
    } else {
        const int top = r.difference.Degree();
        const Degree expected = top > 2    ? Degree::Higher
                                : top == 2 ? Degree::Two
                                : top == 1 ? Degree::One
                                : top == 0 ? Degree::Zero
                                           : Degree::AllZero;
        if (r.degree != expected) {
            Fail("the degree does not match the collected polynomial");
        }
        if (top <= 2 &&
            (r.a != r.difference[2] || r.b != r.difference[1] || r.c != r.difference[0])) {
            Fail("a, b, c differ from the collected polynomial");
        }
        for (const BigRational& x : {BigRational(2), BigRational(-1, 3)}) {
            const BigRational left = Evaluate(r.equation.left, x);
            const BigRational right = Evaluate(r.equation.right, x);
            if (MonomialSum(r.left.terms, x) != left || MonomialSum(r.right.terms, x) != right) {
                Fail("a side's monomials differ from the side as written");
            }
            if (r.difference.At(x) != left - right) {
                Fail("the collected polynomial differs from the equation as written");
            }
        }
    }
}

// A reading's standard form reads again, to the same equation.
void CheckReading(const Reading& r, ReadOptions options) {
    if (r.cancelledRoots) {
        Reading rest = r;
        rest.equation = r.cancelledRoots->rest;
        rest.cancelledRoots.reset();
        CheckCollected(rest);
    } else {
        CheckCollected(r);
    }
    const std::variant<Reading, ReadError> again = ReadEquation(r.understood, options);
    const Reading* standard = std::get_if<Reading>(&again);
    if (!standard) {
        Fail("the standard form «" + r.understood +
             "» is refused: " + std::get<ReadError>(again).message);
    }
    if (standard->difference != r.difference ||
        standard->denominators.size() != r.denominators.size()) {
        Fail("the standard form «" + r.understood + "» reads to another equation");
    }
    if (standard->understood != r.understood || standard->showUnderstood) {
        Fail("the standard form «" + r.understood + "» does not read back to itself");
    }
}

// Ten switches from the input's bytes, so that every combination of parts gets written.
writeup::WriteupOptions OptionsFrom(std::string_view bytes) {
    unsigned bits = 0;
    for (unsigned char c : bytes) {
        bits = bits * 257 + c;  // past eight bits: the last two bytes make the ninth
    }
    const auto on = [&](int bit) { return ((bits >> bit) & 1u) != 0; };
    return {.secondFormula = on(0),
            .vietaGuess = on(1),
            .coefficientShortcuts = on(2),
            .completingSquare = on(3),
            .vietaCheck = on(7),
            .substitutionCheck = on(4),
            .complexRoots = on(5),
            .graph = on(6),
            .discriminantPath = on(8),
            .intervalMethod = on(9)};
}

void CheckError(const ReadError& e);

// Only an equation above the square or a fractional one may be refused by the write-up, in a
// sentence like the reader's.
void CheckWriteUp(const Reading& reading) {
    const auto typed = writeup::ComposeTypedEquation(input, OptionsFrom(input));
    const auto* composed = std::get_if<writeup::TypedSolution>(&typed);
    if (!composed) {
        if (reading.degree != Degree::Higher && !reading.fractional() && !reading.cancelledRoots) {
            Fail("the write-up refuses a text the reader accepts");
        }
        CheckError(std::get<ReadError>(typed));
        return;
    }
    const writeup::WorkedSolution& solution = composed->solution;
    if (!ValidUtf8(writeup::RenderPlainText(solution)) ||
        !ValidUtf8(writeup::RenderHtml(solution))) {
        Fail("the write-up is not UTF-8");
    }
    // The answer once; after it only the graph's part: its title, its text, then the Graph line.
    const auto& lines = solution.lines;
    if (!solution.exact) {
        Fail("a text that reads is not written exactly");
    }
    if (lines.empty() || lines.front().role != writeup::LineRole::Equation) {
        Fail("the write-up does not start with the equation");
    }
    const auto answer = std::ranges::find(lines, writeup::LineRole::Answer, &writeup::Line::role);
    if (answer == lines.end()) {
        Fail("the write-up has no answer");
    }
    if (std::find_if(answer + 1, lines.end(), [](const writeup::Line& l) {
            return l.role == writeup::LineRole::Answer;
        }) != lines.end()) {
        Fail("the write-up answers twice");
    }
    if (answer + 1 != lines.end()) {
        if (answer[1].role != writeup::LineRole::Heading ||
            lines.back().role != writeup::LineRole::Graph || !lines.back().graph) {
            Fail("after the answer comes something other than the graph's titled part");
        }
        for (auto line = answer + 2; line + 1 != lines.end(); ++line) {
            if (line->role != writeup::LineRole::Step) {
                Fail("the graph's part holds a line that is not its text");
            }
        }
    }
    for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
        const std::string text = writeup::LinearText(line->runs);
        if (std::string fault = morvela::fuzz::NotationFault(text); !fault.empty()) {
            Fail("the line «" + text + "» breaks the school's notation: " + fault);
        }
    }
}

void CheckError(const ReadError& e) {
    if (e.message.empty() || !ValidUtf8(e.message)) {
        Fail("the message is empty or not UTF-8");
    }
    if (e.message.back() != '.' || e.message.find('\n') != std::string::npos) {
        Fail("the message is not one sentence: " + e.message);
    }
    if (e.where.offset > input.size() || e.where.length > input.size() - e.where.offset) {
        Fail("the message points outside the text: " + e.message);
    }
}

}  // namespace
}  // namespace morvela::equation::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace morvela::equation;
    fuzz::input = std::string_view(reinterpret_cast<const char*>(data), size);
    const std::variant<Reading, ReadError> result = ReadEquation(fuzz::input);
    if (const Reading* reading = std::get_if<Reading>(&result)) {
        fuzz::CheckReading(*reading, {});
        fuzz::CheckWriteUp(*reading);
        return 0;
    }
    fuzz::CheckError(std::get<ReadError>(result));
    // Square roots that cancel read only when asked for.
    const std::variant<Reading, ReadError> withRoots =
        ReadEquation(fuzz::input, {.cancelRoots = true});
    if (const Reading* reading = std::get_if<Reading>(&withRoots)) {
        if (!reading->cancelledRoots) {
            fuzz::Fail("a text refused without square roots reads with them, but has none");
        }
        fuzz::CheckReading(*reading, {.cancelRoots = true});
        fuzz::CheckWriteUp(*reading);
    } else {
        fuzz::CheckError(std::get<ReadError>(withRoots));
    }
    return 0;
}
