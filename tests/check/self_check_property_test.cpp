// The program's own write-ups of generated tasks of every kind, checked as a pupil's solution:
// each must check with no «✗». Then one line at a time is spoiled the ways pupils spoil it (a
// sign flipped, a number changed, ± lost, «<» for «≤», a root dropped from or added to the
// answer): the first «✗» must be at the spoiled line or after it, at the first line the spoiling
// made wrong. The rates are printed, and the spoiled lines missed.
// The write-ups with every optional part (the second formula, Vieta's theorem both ways, the
// coefficients' shortcuts, the completing of the square, the checks) must check clean too.
#include <gtest/gtest.h>

#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "solver/check/check.h"
#include "solver/writeup/render/plain_text.h"
#include "solver/writeup/typed_equation.h"

namespace morvela::check {
namespace {

// «3x^2-6x+4» from the coefficients, highest power first.
std::string PolynomialTyped(const std::vector<long long>& high, const std::vector<int>& powers) {
    std::string out;
    for (std::size_t i = 0; i < high.size(); ++i) {
        const long long c = high[i];
        if (c == 0) {
            continue;
        }
        out += c < 0 ? "-" : (out.empty() ? "" : "+");
        const long long magnitude = c < 0 ? -c : c;
        const int power = powers[i];
        if (magnitude != 1 || power == 0) {
            out += std::to_string(magnitude);
        }
        if (power >= 1) {
            out += "x";
        }
        if (power >= 2) {
            out += "^" + std::to_string(power);
        }
    }
    return out.empty() ? "0" : out;
}

std::string Quadratic(long long a, long long b, long long c) {
    return PolynomialTyped({a, b, c}, {2, 1, 0});
}

std::vector<std::string> GeneratedTasks() {
    std::mt19937 rng(2026);
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(rng);
    };
    const char* relations[] = {"<", ">", "<=", ">="};
    std::vector<std::string> tasks;
    for (int i = 0; i < 12; ++i) {
        const long long a = pick(1, 3) * (pick(0, 3) == 0 ? -1 : 1);
        const long long r = pick(-9, 9);
        const long long s = pick(-9, 9);
        tasks.push_back(Quadratic(a, -a * (r + s), a * r * s) + "=0");
        const long long b = pick(-9, 9);
        const long long c = pick(-12, 12);
        tasks.push_back(Quadratic(1, b, c) + "=0");  // surds or no roots, as they come
        tasks.push_back(Quadratic(a, a * r, 0) + "=0");
        tasks.push_back(Quadratic(a, 0, -a * s * s) + "=0");
        tasks.push_back("(x-" + std::to_string(r) + ")(x+" + std::to_string(s + 10) +
                        ")=" + std::to_string(pick(1, 20)));
        const long long p = pick(1, 5) * pick(1, 5);
        const long long q = pick(0, 1) ? -pick(1, 9) : pick(1, 5) * pick(1, 5);
        tasks.push_back(PolynomialTyped({1, -(p + q), p * q}, {4, 2, 0}) + "=0");
        if (b != -2 * r && r != 0) {
            tasks.push_back("(x^2+" + std::to_string(b) + "x)/(x-" + std::to_string(r) + ")=" +
                            std::to_string(r * r + b * r) + "/(x-" + std::to_string(r) + ")");
        }
        tasks.push_back(Quadratic(a, -a * (r + s), a * r * s) + relations[pick(0, 3)] + "0");
        const int u = pick(-6, 6);
        tasks.push_back("(x-" + std::to_string(u) + ")(x+" + std::to_string(pick(7, 9)) + ")/(x-" +
                        std::to_string(u + pick(1, 4)) + ")" + relations[pick(0, 3)] + "0");
    }
    return tasks;
}

std::string WriteUp(const std::string& task, writeup::WriteupOptions options = {}) {
    options.graph = false;
    auto typed = writeup::ComposeTypedEquation(task, options);
    if (!std::holds_alternative<writeup::TypedSolution>(typed)) {
        return {};
    }
    return writeup::RenderPlainText(std::get<writeup::TypedSolution>(typed).solution);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        out += line + "\n";
    }
    return out;
}

bool ReplaceFirst(std::string& line, std::string_view from, std::string_view to,
                  std::size_t after = 0) {
    const std::size_t at = line.find(from, after);
    if (at == std::string::npos) {
        return false;
    }
    line.replace(at, from.size(), to);
    return true;
}

// The spoilings of one line; each returns false where it does not apply.
struct Spoiling {
    const char* name;
    bool (*apply)(std::string&);
};

const Spoiling kSpoilings[] = {
    {"sign flipped",
     [](std::string& line) {
         return ReplaceFirst(line, "−", "+", 1) || ReplaceFirst(line, " + ", " − ");
     }},
    {"number changed",
     [](std::string& line) {
         for (std::size_t i = line.size(); i-- > 0;) {
             if (line[i] >= '0' && line[i] <= '9') {
                 line[i] = line[i] == '9' ? '8' : static_cast<char>(line[i] + 1);
                 return true;
             }
         }
         return false;
     }},
    {"± lost", [](std::string& line) { return ReplaceFirst(line, "±", ""); }},
    {"strictness changed",
     [](std::string& line) {
         return ReplaceFirst(line, "≤", "<") || ReplaceFirst(line, "≥", ">") ||
                ReplaceFirst(line, " < ", " ≤ ") || ReplaceFirst(line, " > ", " ≥ ");
     }},
    {"root dropped",
     [](std::string& line) {
         const std::size_t last = line.rfind("; ");
         if (!line.starts_with("Ответ:") || last == std::string::npos ||
             line.find("∈") != std::string::npos) {
             return false;
         }
         line.erase(last);
         return true;
     }},
    {"root added",
     [](std::string& line) {
         if (!line.starts_with("Ответ:") || line.find(" = ") == std::string::npos ||
             line.find("∈") != std::string::npos) {
             return false;
         }
         line += "; x = 97";
         return true;
     }},
};

TEST(SelfCheck, WriteUpsWithEveryPartCheckClean) {
    int checked = 0;
    for (const std::string& task : GeneratedTasks()) {
        const std::string written = WriteUp(task, writeup::WriteupOptions::All());
        if (written.empty()) {
            continue;
        }
        const CheckResult result = CheckSolution(task + "\n" + written);
        ASSERT_TRUE(result.report) << task;
        const auto first = result.report->firstWrong;
        EXPECT_FALSE(first) << task << "\n✗ " << result.report->lines[first.value_or(0)].text;
        ++checked;
    }
    EXPECT_GT(checked, 80);
}

struct Tally {
    int spoiled = 0;    // spoilings of lines the checker judges
    int atTheLine = 0;  // caught at the spoiled line
    int later = 0;      // caught at a later line
    int missed = 0;
    int wordsSpoiled = 0;  // spoilings of lines it does not judge
};

TEST(SelfCheck, OwnWriteUpsCheckAndSpoiledLinesAreCaught) {
    Tally tally;
    int checked = 0;
    for (const std::string& task : GeneratedTasks()) {
        const std::string written = WriteUp(task);
        if (written.empty()) {
            continue;
        }
        const std::string solution = task + "\n" + written;
        const CheckResult whole = CheckSolution(solution);
        ASSERT_TRUE(whole.report) << task;
        EXPECT_FALSE(whole.report->firstWrong)
            << solution << "\n✗ " << whole.report->lines[whole.report->firstWrong.value_or(0)].text
            << "\n  "
            << (whole.report->firstWrong &&
                        !whole.report->lines[*whole.report->firstWrong].explanation.empty()
                    ? whole.report->lines[*whole.report->firstWrong].explanation.front()
                    : "");
        ++checked;
        const std::vector<std::string> lines = Lines(written);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const bool judged = whole.report->lines[i].mark == Mark::Right;
            for (const Spoiling& spoiling : kSpoilings) {
                std::vector<std::string> spoiled = lines;
                if (!spoiling.apply(spoiled[i]) || spoiled[i] == lines[i]) {
                    continue;
                }
                if (!judged) {
                    ++tally.wordsSpoiled;
                    continue;
                }
                ++tally.spoiled;
                const CheckResult result = CheckSolution(task + "\n" + Joined(spoiled));
                ASSERT_TRUE(result.report);
                const auto first = result.report->firstWrong;
                if (!first) {
                    ++tally.missed;
                    std::cout << "not caught, " << spoiling.name << ": «" << spoiled[i] << "» in "
                              << task << "\n";
                } else if (*first == i) {
                    ++tally.atTheLine;
                } else if (*first > i) {
                    ++tally.later;
                } else {
                    ADD_FAILURE() << "a «✗» before the spoiled line";
                }
            }
        }
    }
    EXPECT_GT(checked, 80);
    // What is missed is a spoiled line that no longer reads, or a number in words; the floor is
    // below the rate measured when the checker was written.
    EXPECT_GE(tally.atTheLine + tally.later, tally.spoiled * 95 / 100);
    std::cout << "write-ups checked: " << checked << "; spoiled judged lines: " << tally.spoiled
              << ", caught at the line " << tally.atTheLine << ", later " << tally.later
              << ", missed " << tally.missed << "; spoiled lines not judged: " << tally.wordsSpoiled
              << "\n";
}

}  // namespace
}  // namespace morvela::check
