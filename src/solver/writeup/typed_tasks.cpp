#include "solver/writeup/typed_tasks.h"

#include <algorithm>
#include <string>
#include <utility>

#include "solver/equation/system.h"
#include "solver/exact/big_number.h"
#include "solver/texts.h"
#include "solver/writeup/model/lines.h"

namespace morvela::writeup {
namespace {

bool IsAsciiBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// The piece [from, to) of text without the blanks at its ends; none when nothing else is left.
void AddTask(std::string_view text, std::size_t from, std::size_t to,
             std::vector<TaskText>& tasks) {
    while (from < to && IsAsciiBlank(text[from])) {
        ++from;
    }
    while (to > from && IsAsciiBlank(text[to - 1])) {
        --to;
    }
    if (from < to) {
        tasks.push_back({text.substr(from, to - from), from});
    }
}

// The reader's error for one task, placed in the whole text; numbered when there are several.
equation::ReadError TaskError(equation::ReadError error, const TaskText& task, std::size_t number,
                              std::size_t count) {
    error.where.offset += task.offset;
    if (count > 1) {
        error.message = texts::Fill(texts::kTaskNotRead, {IntText(BigInt(number)), error.message});
    }
    return error;
}

// Whether a «;» stands beside the one task: then the task is read without it.
bool SeparatedFromTask(std::string_view text, const TaskText& task) {
    return text.substr(0, task.offset).find(';') != std::string_view::npos ||
           text.substr(task.offset + task.text.size()).find(';') != std::string_view::npos;
}

// Whether the whole text is a system that reads.
bool IsSystem(std::string_view text) {
    const auto system = equation::ReadSystem(text);
    return system && std::holds_alternative<equation::SystemReading>(*system);
}

// Where the line from `from` ends: at a line end outside brackets, or at the end of the text.
std::size_t LineEnd(std::string_view text, std::size_t from) {
    int depth = 0;
    for (std::size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        depth += (c == '(' || c == '[' || c == '{')   ? 1
                 : (c == ')' || c == ']' || c == '}') ? -1
                                                      : 0;
        if (depth <= 0 && (c == '\n' || c == '\r')) {
            return i;
        }
    }
    return text.size();
}

}  // namespace

std::vector<TaskText> SplitTasks(std::string_view text) {
    std::vector<TaskText> tasks;
    if (IsSystem(text)) {
        AddTask(text, 0, text.size(), tasks);  // one system, on one line or several
        return tasks;
    }
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (depth == 0 && i == start) {
            // A line that is a system, or is refused as one, is one task: its «;» are its own.
            const std::size_t end = LineEnd(text, i);
            if (equation::ReadSystem(text.substr(i, end - i))) {
                AddTask(text, i, end, tasks);
                start = end + 1;
                i = end;
                continue;
            }
        }
        const char c = text[i];
        if (c == '(' || c == '[' || c == '{') {
            ++depth;
        } else if ((c == ')' || c == ']' || c == '}') && depth > 0) {
            --depth;
        } else if (depth == 0 && (c == ';' || c == '\n' || c == '\r')) {
            AddTask(text, start, i, tasks);
            start = i + 1;
        }
    }
    AddTask(text, start, text.size(), tasks);
    return tasks;
}

std::variant<TypedSolution, equation::ReadError> ComposeTypedTasks(std::string_view text,
                                                                   const WriteupOptions& options) {
    const std::vector<TaskText> tasks = SplitTasks(text);
    if (tasks.empty()) {
        // The reader's word on an empty text; separators alone are no more than that.
        return ComposeTypedEquation(text.find(';') == std::string_view::npos ? text : "", options);
    }
    if (tasks.size() > kMaxTasks) {
        const TaskText& extra = tasks[kMaxTasks];
        return equation::ReadError{texts::Fill(texts::kTooManyTasks, {IntText(BigInt(kMaxTasks))}),
                                   {extra.offset, extra.text.size()},
                                   equation::ReadLimit::Length};
    }
    if (tasks.size() == 1 && !SeparatedFromTask(text, tasks.front())) {
        return ComposeTypedEquation(text, options);  // the text as typed, blanks and all
    }
    TypedSolution all;
    std::vector<PartsFit> fits;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        auto composed = ComposeTypedEquation(tasks[i].text, options);
        if (auto* error = std::get_if<equation::ReadError>(&composed)) {
            return TaskError(std::move(*error), tasks[i], i + 1, tasks.size());
        }
        auto& typed = std::get<TypedSolution>(composed);
        if (tasks.size() == 1) {
            return std::move(typed);
        }
        all.solution.lines.push_back(
            HeadingLine(texts::Fill(texts::kTaskHeading, {IntText(BigInt(i + 1))})));
        for (Line& line : typed.solution.lines) {
            all.solution.lines.push_back(std::move(line));
        }
        for (TypedSolution::Understood& understood : typed.understood) {
            understood.task = i + 1;
            all.understood.push_back(std::move(understood));
        }
        all.solution.exact = all.solution.exact && typed.solution.exact;
        fits.push_back(std::move(typed.fit));
    }
    // A part applies to the page when it applies to one of its tasks; the graph is a part too.
    std::vector<PartsFit::Part> parts{&WriteupOptions::graph};
    for (const OptionalPart& part : kOptionalParts) {
        parts.push_back(part.member);
    }
    for (const PartsFit::Part part : parts) {
        const bool nowhere = std::all_of(fits.begin(), fits.end(),
                                         [&](const PartsFit& fit) { return !fit.Applies(part); });
        if (nowhere) {
            all.fit.Refuse(part, fits.front().WhyNot(part));
        }
    }
    return all;
}

}  // namespace morvela::writeup
