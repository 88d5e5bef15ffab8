// Fuzz target over the equation reader and the typed write-up: the input is one line of text, any
// bytes. A reading it accepts must agree with the equation as written: degree at most 2 and
// matching a, b, c; each side's monomials and a·x² + b·x + c equal to the tree at two points, or,
// for an inequality read as factors, their product equal to the side that is not 0; the standard
// form read back to the same coefficients, printing itself. It is then written out whole (the
// write-up's options taken from the input's bytes) and rendered as plain text and HTML, both valid
// UTF-8: every text that reads is solved, exactly, with the equation first and the answer last
// but for the graph's titled part after it, and every line after the first (which may be the text
// as typed) in the school's notation. A refusal must be one non-empty sentence in valid UTF-8
// pointing inside the text. Any fault prints the input and aborts, so that libFuzzer keeps it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "shown_text.h"
#include "solver/equation/expression.h"
#include "solver/equation/reader.h"
#include "solver/writeup/html_text.h"
#include "solver/writeup/plain_text.h"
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

void CheckReading(const Reading& r) {
    if (r.factored) {
        CheckFactors(r);
    }
    if (r.degree == Degree::AboveTwo || r.degree == Degree::Fraction) {
        if (!r.factored || r.equation.relation == Relation::Equal) {
            Fail("a reading above the second degree or with a fraction is not factored");
        }
        return;
    }
    const Degree expected = r.a != 0   ? Degree::Two
                            : r.b != 0 ? Degree::One
                            : r.c != 0 ? Degree::Zero
                                       : Degree::AllZero;
    if (r.degree != expected) {
        Fail("the degree does not match a, b, c");
    }
    for (const BigRational& x : {BigRational(2), BigRational(-1, 3)}) {
        const BigRational left = Evaluate(r.equation.left, x);
        const BigRational right = Evaluate(r.equation.right, x);
        if (MonomialSum(r.left.terms, x) != left || MonomialSum(r.right.terms, x) != right) {
            Fail("a side's monomials differ from the side as written");
        }
        if (r.a * x * x + r.b * x + r.c != left - right) {
            Fail("a, b, c differ from the equation as written");
        }
    }
    const std::variant<Reading, ReadError> again = ReadEquation(r.understood);
    const Reading* standard = std::get_if<Reading>(&again);
    if (!standard) {
        Fail("the standard form «" + r.understood +
             "» is refused: " + std::get<ReadError>(again).message);
    }
    if (standard->a != r.a || standard->b != r.b || standard->c != r.c) {
        Fail("the standard form «" + r.understood + "» reads to other coefficients");
    }
    if (standard->understood != r.understood || standard->showUnderstood) {
        Fail("the standard form «" + r.understood + "» does not read back to itself");
    }
}

// Eight switches from the input's bytes, so that every combination of parts gets written.
writeup::WriteupOptions OptionsFrom(std::string_view bytes) {
    unsigned bits = 0;
    for (unsigned char c : bytes) {
        bits ^= c;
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
            .intervalMethod = on(2) != on(7)};
}

void CheckWriteUp() {
    const auto typed = writeup::ComposeTypedEquation(input, OptionsFrom(input));
    const auto* composed = std::get_if<writeup::TypedSolution>(&typed);
    if (!composed) {
        Fail("the write-up refuses a text the reader accepts");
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
        fuzz::CheckReading(*reading);
        fuzz::CheckWriteUp();
    } else {
        fuzz::CheckError(std::get<ReadError>(result));
    }
    return 0;
}
