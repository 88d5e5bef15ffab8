// Several tasks typed as one text, as a pupil copies a homework list: «x^2 - 1 = 0; x^2 - 9 = 0»
// or one task a line. The text is split at «;» and at line ends outside brackets, blank pieces
// dropped; each task is composed as typed_equation.h composes it, and the pages follow one
// another, each under its number «№ 1», «№ 2», …. A text of one task is that task's page as it
// is, with no number.
#pragma once

#include <cstddef>
#include <string_view>
#include <variant>
#include <vector>

#include "solver/equation/reader.h"
#include "solver/writeup/typed_equation.h"
#include "solver/writeup/writeup_options.h"

namespace morvela::writeup {

// More tasks than this are refused: a page is composed again as the pupil types.
inline constexpr std::size_t kMaxTasks = 100;

// A task's text, without the blanks around it, and where it starts in the whole text (bytes).
struct TaskText {
    std::string_view text;
    std::size_t offset = 0;
    bool operator==(const TaskText&) const = default;
};

// The tasks in order; none for a text of blanks and separators. A system of two equations
// (equation/system.h) is one task: the whole text when it reads as one, else a line that is one
// or is refused as one. A bracket left open keeps the rest
// of the text in its task, for the reader to say what is wrong with it.
std::vector<TaskText> SplitTasks(std::string_view text);

// The page of every task. A task that does not read is refused with its number before the
// reader's message, the place marked in the whole text; the first such task is the one named.
// fieldTexts only for a single quadratic task.
std::variant<TypedSolution, equation::ReadError> ComposeTypedTasks(
    std::string_view text, const WriteupOptions& options = {});

}  // namespace morvela::writeup
