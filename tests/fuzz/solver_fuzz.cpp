// Fuzz target over the solver. The input is read as rounds of three field texts; each round
// runs the solve command on its texts and then the factorization line on the same state, composes
// the model solution of the fields it solved, as the main window copies and prints it (the
// optional parts chosen by the input's last byte, and once more with none of them), and checks
// everything a user would see. Any fault prints the round and aborts, so that libFuzzer keeps the
// input.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "shown_text.h"
#include "solver/factorization.h"
#include "solver/input_check.h"
#include "solver/solve_command.h"
#include "solver/solver_state.h"
#include "solver/texts.h"
#include "solver/writeup/compose.h"
#include "solver/writeup/numbers/exact_number.h"
#include "solver/writeup/numbers/surd.h"
#include "solver/writeup/render/html_text.h"
#include "solver/writeup/render/plain_text.h"
#include "support/printed_roots.h"

namespace morvela::fuzz {
namespace {

// Later rounds start from the state the earlier ones left: the coefficients, a passed check.
constexpr int kMaxRounds = 4;

using Texts = std::array<std::string, 3>;

// A field ends at a line break or at the end of the input; a backslash takes the next byte
// as it is, so that a field can hold any byte.
std::string NextField(std::string_view& input) {
    std::string field;
    while (!input.empty()) {
        char ch = input.front();
        input.remove_prefix(1);
        if (ch == '\n') {
            break;
        }
        if (ch == '\\' && !input.empty()) {
            ch = input.front();
            input.remove_prefix(1);
        }
        field += ch;
    }
    return field;
}

std::string Printable(std::string_view text) {
    constexpr std::size_t kShown = 120;
    std::string out;
    for (std::size_t i = 0; i < text.size() && i < kShown; ++i) {
        auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
            out += static_cast<char>(byte);
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            out += hex;
        }
    }
    if (text.size() > kShown) {
        out += "... (" + std::to_string(text.size()) + " bytes)";
    }
    return out;
}

struct Round {
    int number;
    const Texts& texts;
    const SolverState& state;

    [[noreturn]] void Fail(const std::string& what) const {
        std::fprintf(stderr, "\nFAULT in round %d: %s\n  texts: [%s] [%s] [%s]\n", number,
                     what.c_str(), Printable(texts[0]).c_str(), Printable(texts[1]).c_str(),
                     Printable(texts[2]).c_str());
        std::fprintf(stderr, "  A = %.9g, B = %.9g, C = %.9g, InputValid = %d\n", state.A, state.B,
                     state.C, state.InputValid);
        std::abort();
    }

    void CheckShown(std::string_view where, std::string_view line) const {
        if (std::string fault = ShownTextFault(line); !fault.empty()) {
            Fail(std::string(where) + " «" + Printable(line) + "»: " + fault);
        }
    }

    void CheckRoot(std::string_view where, double x) const {
        printed_roots::Substitution s = printed_roots::Substitute(state.A, state.B, state.C, x);
        if (!s.IsRoot()) {
            char detail[160];
            std::snprintf(detail, sizeof detail, " prints %.17g, which leaves %.17g against %.17g",
                          x, s.residual, s.scale);
            Fail(std::string(where) + detail);
        }
    }
};

bool IsCheckMessage(std::string_view message) {
    for (std::string_view known : {texts::kMsgZeroA, texts::kMsgNotNumeric, texts::kMsgBadA,
                                   texts::kMsgBadB, texts::kMsgBadC}) {
        if (message == known) {
            return true;
        }
    }
    return false;
}

// The messages come from the check's five texts in its order: the zero warning alone or first,
// a fault that ends the check last; a passed check warns exactly when A is 0.
void CheckMessages(const Round& round, const SolveOutcome& outcome, bool passed) {
    const auto& messages = outcome.messages;
    for (std::string_view message : messages) {
        if (!IsCheckMessage(message)) {
            round.Fail("unknown message «" + Printable(message) + "»");
        }
    }
    if (messages.size() > 2 || (messages.size() == 2 && messages[0] != texts::kMsgZeroA)) {
        round.Fail("messages out of order");
    }
    if (passed) {
        bool warned = messages.size() == 1 && messages[0] == texts::kMsgZeroA;
        if (!(messages.empty() || warned) || warned != (round.state.A == 0)) {
            round.Fail("passed check with the wrong messages");
        }
    } else if (messages.empty() || messages.back() == texts::kMsgZeroA) {
        round.Fail("failed check without a message saying why");
    }
}

void CheckSheet(const Round& round, const SolutionSheet& sheet) {
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        auto slot = static_cast<Slot>(i);
        round.CheckShown(SlotName(slot), sheet[slot].caption);
    }
    for (double x : printed_roots::SheetRoots(sheet)) {
        round.CheckRoot("the sheet", x);
    }
}

// The line must factor whenever the sheet enabled its command, and then name the sheet's roots.
void CheckFactorization(const Round& round, const std::string& line, bool passed,
                        const std::optional<SolutionSheet>& sheet) {
    round.CheckShown("the factorization line", line);
    if (!passed) {
        if (line != texts::kFactorCheckFailed) {
            round.Fail("factorization after a failed check: «" + line + "»");
        }
        return;
    }
    bool enabled = sheet && sheet->factorEnabled;
    if (line == texts::kFactorAZero || line == texts::kFactorNoRoots) {
        if (enabled) {
            round.Fail("the sheet enabled the factorization, which says «" + line + "»");
        }
        return;
    }
    auto roots = printed_roots::FactorRoots(line);
    if (roots.empty()) {
        round.Fail("factorization without a root: «" + line + "»");
    }
    for (double x : roots) {
        round.CheckRoot("the factorization «" + line + "»", x);
    }
    if (enabled) {
        auto shown = printed_roots::SheetRoots(*sheet);
        if (std::set<double>(shown.begin(), shown.end()) !=
            std::set<double>(roots.begin(), roots.end())) {
            round.Fail("the factorization «" + line + "» names other roots than the sheet");
        }
    }
}

// One bit of the input's last byte per optional part of the write-up.
writeup::WriteupOptions OptionsFrom(std::uint8_t bits) {
    return {.secondFormula = (bits & 1) != 0,
            .vietaGuess = (bits & 2) != 0,
            .coefficientShortcuts = (bits & 4) != 0,
            .completingSquare = (bits & 8) != 0,
            .vietaCheck = (bits & 128) != 0,
            .substitutionCheck = (bits & 16) != 0,
            .complexRoots = (bits & 32) != 0,
            .graph = (bits & 64) != 0};
}

constexpr std::string_view kMinusSign = "\u2212";

// A number as the write-up prints a value: "−2,5", "−5/2", "7", "1,5 · 10⁻⁸"; NaN for anything
// else (a radical, a ± pair, a complex number), which is not checked here.
double SchoolNumber(std::string_view text) {
    std::string plain;
    if (text.starts_with(kMinusSign)) {
        plain += '-';
        text.remove_prefix(kMinusSign.size());
    }
    std::size_t power = text.find(" \u00B7 10");
    for (char ch : text.substr(0, power)) {
        if (!(ch == ',' || ch == '/' || (ch >= '0' && ch <= '9'))) {
            return NAN;
        }
        plain += ch == ',' ? '.' : ch;
    }
    if (power != std::string_view::npos) {
        std::string_view digits = text.substr(power + std::string_view(" \u00B7 10").size());
        std::string exponent;
        constexpr std::string_view kSuperscripts[] = {"\u2070", "\u00B9", "\u00B2", "\u00B3",
                                                      "\u2074", "\u2075", "\u2076", "\u2077",
                                                      "\u2078", "\u2079"};
        while (!digits.empty()) {
            bool known = false;
            if (digits.starts_with("\u207B")) {
                exponent += '-';
                digits.remove_prefix(std::string_view("\u207B").size());
                continue;
            }
            for (int d = 0; d < 10 && !known; ++d) {
                if (digits.starts_with(kSuperscripts[d])) {
                    exponent += static_cast<char>('0' + d);
                    digits.remove_prefix(kSuperscripts[d].size());
                    known = true;
                }
            }
            if (!known) {
                return NAN;
            }
        }
        plain += "e" + exponent;
    }
    std::size_t slash = plain.find('/');
    const char* stop = plain.data() + std::min(slash, plain.size());
    double value = NAN;
    auto [end, ec] = std::from_chars(plain.data(), stop, value);
    if (ec != std::errc{} || end != stop) {
        return NAN;
    }
    if (slash != std::string::npos) {
        double den = NAN;
        auto [dend, dec] =
            std::from_chars(plain.data() + slash + 1, plain.data() + plain.size(), den);
        if (dec != std::errc{} || dend != plain.data() + plain.size()) {
            return NAN;
        }
        value /= den;
    }
    return value;
}

constexpr std::string_view kRootNames[] = {"x = ", "x\u2081 = ", "x\u2082 = "};

// The claims «x₁ = … = v» of a worked line: the line cut at ", " («x₁ = 0, x₂ = 3/5»), the
// pieces that start with a root's name; not «x = 0 или 5x − 3 = 0», which names an equation.
std::vector<std::string_view> RootClaims(std::string_view text) {
    std::vector<std::string_view> claims;
    if (text.find(" \u0438\u043B\u0438 ") != std::string_view::npos) {  // " или "
        return claims;
    }
    for (;;) {
        const std::size_t cut = text.find(", ");
        const std::string_view piece = text.substr(0, cut);
        if (std::ranges::any_of(kRootNames,
                                [&](std::string_view name) { return piece.starts_with(name); })) {
            claims.push_back(piece);
        }
        if (cut == std::string_view::npos) {
            return claims;
        }
        text.remove_prefix(cut + 2);
    }
}

// The claims of the answer «Ответ: x₁ = −2,5; x₂ = 1»; none for «Ответ: корней нет».
std::vector<std::string_view> AnswerClaims(std::string_view text) {
    std::vector<std::string_view> claims;
    if (!text.starts_with(texts::kAnswer) || text == texts::kAnswerNoRoots ||
        text == texts::kAnswerNoRealRoots) {
        return claims;
    }
    text.remove_prefix(texts::kAnswer.size());
    for (std::size_t cut; (cut = text.find("; ")) != std::string_view::npos;) {
        claims.push_back(text.substr(0, cut));
        text.remove_prefix(cut + 2);
    }
    claims.push_back(text);
    return claims;
}

// The value a claim ends with, after its last «=» or «≈», and whether it is rounded.
struct Stated {
    double value = NAN;
    bool rounded = false;
};
Stated StatedValue(std::string_view claim) {
    std::size_t equals = claim.rfind(" = ");
    std::size_t about = claim.rfind(" \u2248 ");
    std::size_t at = equals == std::string_view::npos  ? about
                     : about == std::string_view::npos ? equals
                                                       : std::max(equals, about);
    if (at == std::string_view::npos) {
        return {};
    }
    return {SchoolNumber(claim.substr(claim.find(' ', at + 1) + 1)), at == about};
}

// The fields' texts read exactly, as the write-up reads them; none when one is not a number the
// exact reading takes or is past its cap.
struct Exact {
    BigRational a, b, c;
};
std::optional<Exact> ExactCoefficients(const std::array<std::string, 3>& texts) {
    std::array<BigRational, 3> values;
    for (std::size_t i = 0; i < 3; ++i) {
        auto value = writeup::ReadExact(texts[i]);
        if (!value || !writeup::WithinCap(*value)) {
            return std::nullopt;
        }
        values[i] = *value;
    }
    return Exact{values[0], values[1], values[2]};
}

// The real roots of a·x² + b·x + c = 0, a ≠ 0, told apart by the exact discriminant; their
// values from it too, the root of larger magnitude directly and the other as c over it, so that
// neither is lost to cancellation (long double holds numbers at the cap).
struct Roots {
    std::size_t count = 0;  // different real roots
    long double low = 0, high = 0;
};
Roots RealRoots(const Exact& k) {
    const BigRational d = k.b * k.b - 4 * k.a * k.c;
    if (d < 0) {
        return {};
    }
    const long double a = writeup::LongDoubleOf(k.a);
    const long double b = writeup::LongDoubleOf(k.b);
    const long double c = writeup::LongDoubleOf(k.c);
    const long double root = std::sqrt(writeup::LongDoubleOf(d));
    const long double q = -(b + (b < 0 ? -root : root)) / 2;
    const long double x1 = q == 0 ? 0 : q / a;
    const long double x2 = q == 0 ? 0 : c / q;
    return {d == 0 ? 1u : 2u, std::min(x1, x2), std::max(x1, x2)};
}

// Every line valid UTF-8 with no stray control or "inf", in the school's notation; within the cap
// a whole model solution (the equation first, the answer once, the graph's part only after it)
// whose every stated value is a root and whose answer has as many roots as the equation; past it,
// one note.
void CheckWriteup(const Round& round, std::string_view which,
                  const writeup::WorkedSolution& solution, const std::optional<Exact>& exact,
                  const writeup::WriteupOptions& options) {
    const auto fail = [&](const std::string& what) { round.Fail(std::string(which) + what); };
    for (const writeup::Line& line : solution.lines) {
        const std::string text = writeup::LinearText(line.runs);
        if (std::string fault = WrittenTextFault(text); !fault.empty()) {
            fail(" line «" + Printable(text) + "»: " + fault);
        }
        // The heading too: it is the fields' equation written out, not the pupil's text.
        if (std::string fault = NotationFault(text); !fault.empty()) {
            fail(" line «" + text + "»: " + fault);
        }
    }
    if (exact.has_value() != solution.exact) {
        fail(solution.exact ? " is exact past the cap" : " is not written within the cap");
    }
    const auto& lines = solution.lines;
    if (!solution.exact) {
        if (lines.size() != 1 || lines[0].role != writeup::LineRole::Note) {
            fail(" past the cap is more than its note");
        }
        return;
    }
    if (lines.empty() || lines.front().role != writeup::LineRole::Equation) {
        fail(" does not start with the equation");
    }
    const auto answer = std::ranges::find(lines, writeup::LineRole::Answer, &writeup::Line::role);
    if (answer == lines.end() ||
        std::find_if(answer + 1, lines.end(), [](const writeup::Line& line) {
            return line.role == writeup::LineRole::Answer;
        }) != lines.end()) {
        fail(" has no answer or more than one");
    }
    if (!options.graph && answer + 1 != lines.end()) {
        fail(" goes on after the answer without the graph");
    }
    if (options.graph &&
        (lines.end() - answer < 3 || answer[1].role != writeup::LineRole::Heading ||
         lines.back().role != writeup::LineRole::Graph || !lines.back().graph ||
         std::any_of(answer + 2, lines.end() - 1, [](const writeup::Line& line) {
             return line.role != writeup::LineRole::Step;
         }))) {
        fail(" does not end with the graph's titled part after the answer");
    }

    const std::string answerText = writeup::LinearText(answer->runs);
    const Roots roots = RealRoots(*exact);
    if (AnswerClaims(answerText).size() != roots.count) {
        fail(" answers «" + answerText + "» for " + std::to_string(roots.count) + " real roots");
    }
    const long double a = writeup::LongDoubleOf(exact->a);
    const long double b = writeup::LongDoubleOf(exact->b);
    const long double c = writeup::LongDoubleOf(exact->c);
    for (const writeup::Line& line : lines) {
        const std::string text = writeup::LinearText(line.runs);
        const auto claims = line.role == writeup::LineRole::Answer ? AnswerClaims(text)
                            : line.role == writeup::LineRole::Step
                                ? RootClaims(text)
                                : std::vector<std::string_view>{};
        for (std::string_view claim : claims) {
            const Stated stated = StatedValue(claim);
            const long double x = stated.value;
            if (!std::isfinite(x)) {
                continue;
            }
            char detail[200];
            if (stated.rounded) {
                // Rounded to hundredths, or to three significant digits: near one of the roots.
                const auto near = [x](long double r) {
                    return std::fabs(x - r) <= 0.0050001L + 0.0050001L * std::fabs(r);
                };
                if (roots.count > 0 && std::isfinite(roots.low) && std::isfinite(roots.high) &&
                    !near(roots.low) && !near(roots.high)) {
                    std::snprintf(detail, sizeof detail,
                                  " states ≈ %.17Lg for the roots %.17Lg, %.17Lg", x, roots.low,
                                  roots.high);
                    fail(" «" + text + "»" + detail);
                }
                continue;
            }
            // Exact: a root to the digits the value has, as the sheet's roots are checked.
            const long double residual = std::fabs((a * x + b) * x + c);
            const long double scale =
                std::fabs(a) * x * x + std::fabs(b) * std::fabs(x) + std::fabs(c);
            if (std::isfinite(scale) && scale > 0 && !(residual <= 2e-6L * scale)) {
                std::snprintf(detail, sizeof detail,
                              " states %.17Lg, which leaves %.17Lg against %.17Lg", x, residual,
                              scale);
                fail(" «" + text + "»" + detail);
            }
        }
    }
}

// With no optional part, each root is worked out once: a root's name starts at most one claim
// before the answer.
void CheckEachRootOnce(const Round& round, const writeup::WorkedSolution& solution) {
    std::size_t named[std::size(kRootNames)] = {};
    for (const writeup::Line& line : solution.lines) {
        if (line.role == writeup::LineRole::Answer) {
            break;
        }
        if (line.role != writeup::LineRole::Step) {
            continue;
        }
        const std::string text = writeup::LinearText(line.runs);
        for (std::string_view claim : RootClaims(text)) {
            for (std::size_t i = 0; i < std::size(kRootNames); ++i) {
                if (claim.starts_with(kRootNames[i]) && ++named[i] > 1) {
                    round.Fail("the default write-up works out «" + std::string(kRootNames[i]) +
                               "» twice, again in «" + text + "»");
                }
            }
        }
    }
}

void RunWriteups(const Round& round, const SolvedEquation& solved,
                 const writeup::WriteupOptions& options) {
    const std::optional<Exact> exact = ExactCoefficients(solved.texts);
    // A text the window's check passed, short enough to be within the cap, is read exactly:
    // the copy never says the numbers are too large for them.
    for (const std::string& text : solved.texts) {
        if (text.size() <= writeup::kMaxExactDigits && !writeup::ReadExact(text)) {
            round.Fail("the write-up cannot read «" + Printable(text) +
                       "», which the check passed");
        }
    }
    const writeup::WorkedSolution solution = writeup::ComposeFieldsSolution(solved.texts, options);
    CheckWriteup(round, "the write-up", solution, exact, options);
    // The renderers take every line the composer writes.
    writeup::RenderPlainText(solution);
    writeup::RenderHtml(solution);

    writeup::WriteupOptions none;
    none.graph = options.graph;
    const writeup::WorkedSolution model = writeup::ComposeFieldsSolution(solved.texts, none);
    CheckWriteup(round, "the model solution", model, exact, none);
    CheckEachRootOnce(round, model);
}

void RunRound(const Round& round, SolverState& state, const writeup::WriteupOptions& options) {
    const Texts& texts = round.texts;
    SolveOutcome outcome = SolveCommand(state, {texts[0], texts[1], texts[2]});
    if (std::isnan(state.A) || std::isnan(state.B) || std::isnan(state.C)) {
        round.Fail("a coefficient read as NaN");
    }
    const bool passed = state.InputValid;
    for (std::size_t i = 0; i < 3; ++i) {
        if (outcome.fillWithZero[i] != texts[i].empty()) {
            round.Fail("field " + std::to_string(i + 1) + " filled with 0 wrongly");
        }
    }
    CheckMessages(round, outcome, passed);
    if (passed && !(std::isfinite(state.A) && std::isfinite(state.B) && std::isfinite(state.C))) {
        round.Fail("a passed check left a coefficient that is not finite");
    }
    if (outcome.solved.has_value() != (passed && state.A != 0)) {
        round.Fail(outcome.solved ? "a sheet without a passed check and a non-zero A"
                                  : "no sheet after a passed check with a non-zero A");
    }
    std::optional<SolutionSheet> sheet;
    if (outcome.solved) {
        sheet = outcome.solved->sheet;
        CheckSheet(round, *sheet);
        for (double x : outcome.solved->roots) {
            round.CheckRoot("the returned roots", x);
        }
        RunWriteups(round, *outcome.solved, options);
    }
    CheckFactorization(round, FactorizationText(state), passed, sheet);
}

// The checks above must be able to fail: a few lines they have to turn away, and a few they
// have to let through.
void SelfTest() {
    const char* bad[] = {"= inf",   "=  NaN", "= -nan(0x8000)", "x = 1.2.3",
                         "= 1e+20", "\xC3",   "\xED\xA0\x80",   "1\t2"};
    const char* good[] = {"D = 3² - 4 * 2 * (-5) = 9 + 40 = 49", "=  1.234568E+07",
                          "D > 0. Уравнение имеет два корня.",   "-1 + √1.6E+09",
                          "При A = 0 трёхчлен не квадратный.",   "3x² = 3x·x"};
    bool ok = true;
    for (const char* line : bad) {
        ok = ok && !ShownTextFault(line).empty();
    }
    for (const char* line : good) {
        ok = ok && ShownTextFault(line).empty();
    }
    auto roots = printed_roots::FactorRoots("2x² + 3x - 5 = 2(x - 1)(x + 2.5)");
    ok = ok && roots.size() == 2 && roots[0] == 1 && roots[1] == -2.5;
    ok = ok && printed_roots::Substitute(2, 3, -5, 1).IsRoot() &&
         !printed_roots::Substitute(2, 3, -5, 1.00001).IsRoot();
    ok = ok && WrittenTextFault("k = b/2; x = -1 ± 2i").empty() &&
         !WrittenTextFault("\xC3").empty() && !WrittenTextFault("x \u2248 inf").empty();
    ok = ok && SchoolNumber("−2,5") == -2.5 && SchoolNumber("−5/2") == -2.5 &&
         SchoolNumber("1,5 \u00B7 10\u207B\u2078") == 1.5e-8 &&
         std::isnan(SchoolNumber("3 ± \u221A2")) && std::isnan(SchoolNumber("-2,5"));
    for (const char* line :
         {"9 + (-8)", "3 * 2", "= 1.677722E+07", "x = .5", "x = 1.5", "3 - -2"}) {
        ok = ok && !NotationFault(line).empty();
    }
    for (const char* line :
         {"D = b² − 4ac = (−3)² − 4 · 2 · 1 = 9 − 8 = 1",
          "D > 0, значит, уравнение имеет два корня.",
          "Вершина параболы (0,75; −0,125), ось симметрии x = 0,75.", "x = 3."}) {
        ok = ok && NotationFault(line).empty();
    }
    const auto claims = RootClaims("x\u2081 = 0, x\u2082 = 3/5");
    ok = ok && claims.size() == 2 && StatedValue(claims[1]).value == 0.6 &&
         RootClaims("x = 0 или 5x − 3 = 0").empty() &&
         AnswerClaims("Ответ: x\u2081 = −2,5; x\u2082 = 1").size() == 2 &&
         AnswerClaims(texts::kAnswerNoRoots).empty() &&
         StatedValue("x\u2081 = (1 − √13)/3 ≈ −0,87").rounded;
    if (!ok) {
        std::fprintf(stderr, "the fuzz target's own checks are broken\n");
        std::abort();
    }
}

}  // namespace
}  // namespace morvela::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    morvela::fuzz::SelfTest();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace morvela::fuzz;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    morvela::SolverState state;
    const morvela::writeup::WriteupOptions options = OptionsFrom(size > 0 ? data[size - 1] : 0);
    for (int number = 1; number <= kMaxRounds && (number == 1 || !input.empty()); ++number) {
        Texts texts;
        for (std::string& text : texts) {
            text = NextField(input);
        }
        RunRound(Round{number, texts, state}, state, options);
    }
    return 0;
}
