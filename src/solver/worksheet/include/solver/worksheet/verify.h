// A generated task's check by the program itself: its text read by the reader and solved by the
// typed write-up; the task's text is then the page's first line as the write-up prints it in
// school notation, read back again when it differs from the text proposed, and kept only when it
// reads back to the same page, solved by the kind's method (a biquadratic by «Пусть x² = t», a
// fractional equation with its ОДЗ, a reduced quadratic by Vieta, an inequality by the parabola or
// by intervals …). The key is the body of that page's «Ответ:». The method is recognized by the
// lines the write-up writes for it, from the one catalogue of its texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "solver/worksheet/kinds.h"
#include "solver/writeup/model/worked_solution.h"
#include "solver/writeup/writeup_options.h"

namespace morvela::worksheet {

struct Verified {
    std::string text;  // the task as the pupil reads it
    writeup::WorkedSolution solution;
    writeup::Runs key;  // the body of «Ответ: …», fractions and radicals as typeset
};

// The options the sheet's solutions are written with: no graph, and for a reduced quadratic the
// roots guessed by Vieta's theorem.
writeup::WriteupOptions SheetOptions(Kind kind);

// Whether the solution takes the kind's way.
bool UsesMethodOf(Kind kind, const writeup::WorkedSolution& solution);

// The body of «Ответ: …»; empty when the solution has no answer line.
writeup::Runs AnswerRuns(const writeup::WorkedSolution& solution);
std::string AnswerBody(const writeup::WorkedSolution& solution);

// The task's text, solution and key, or nothing when the text is not the kind's task.
std::optional<Verified> SolveAsKind(Kind kind, std::string_view proposed);

}  // namespace morvela::worksheet
