// A worksheet for a test: variants of the same kinds of task, each task built backwards from its
// roots (task_builders.h), kept only when the program's own write-up reads its text back and
// solves it by its kind's method (verify.h), its key that write-up's «Ответ:». The same request
// with the same seed gives the same sheet, byte for byte, with every compiler. No task stands
// twice on a sheet. Drawing the pages is the windows' business; the text form is sheet_text.h's.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "solver/worksheet/kinds.h"
#include "solver/writeup/model/worked_solution.h"

namespace morvela::worksheet {

inline constexpr std::size_t kMaxVariants = 100;
inline constexpr std::size_t kMaxTasksPerVariant = 30;

struct KindCount {
    Kind kind = Kind::Full;
    std::size_t count = 1;
    bool operator==(const KindCount&) const = default;
};

struct Request {
    std::vector<KindCount> kinds;  // in the order the tasks stand on a variant
    std::size_t variants = 1;
    std::uint64_t seed = 0;
    Roots roots = Roots::Whole;
};

struct Task {
    Kind kind = Kind::Full;
    std::string text;                  // the equation as the pupil reads it, in school notation
    writeup::Line heading;             // the same as the write-up typesets it
    std::string key;                   // the body of the write-up's «Ответ:»
    writeup::Runs keyRuns;             // the same as the write-up typesets it
    writeup::WorkedSolution solution;  // the model solution, from the heading to the answer
};

struct Variant {
    std::vector<Task> tasks;
};

struct Sheet {
    Request request;
    std::vector<Variant> variants;
};

// The kinds of «full:3,incomplete:2,fractional»: a kind without a count is one task. The message
// for the user when the list is wrong.
std::variant<std::vector<KindCount>, std::string> ReadKindList(std::string_view list);

// The list written back the same way: «full:3,incomplete:2,fractional».
std::string KindListText(const std::vector<KindCount>& kinds);

// The sheet, or why it could not be made (tasks of a kind ran out before the sheet was full).
std::variant<Sheet, std::string> MakeSheet(const Request& request);

}  // namespace morvela::worksheet
