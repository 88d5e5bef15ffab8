// Fuzz target over the solver. The input is read as rounds of three field texts; each round
// runs the solve command on its texts and then the factorization line on the same state, and
// checks everything a user would see. Any fault
// prints the round and aborts, so that libFuzzer keeps the input.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "shown_text.h"
#include "solver/factorization.h"
#include "solver/input_check.h"
#include "solver/solve_command.h"
#include "solver/solver_state.h"
#include "solver/texts.h"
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

void RunRound(const Round& round, SolverState& state) {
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
    for (int number = 1; number <= kMaxRounds && (number == 1 || !input.empty()); ++number) {
        Texts texts;
        for (std::string& text : texts) {
            text = NextField(input);
        }
        RunRound(Round{number, texts, state}, state);
    }
    return 0;
}
