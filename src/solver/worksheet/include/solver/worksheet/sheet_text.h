// The worksheet written out: as lines of the write-up's model, so that text, HTML and the pages
// render it with their own renderers. The text form: the sheet's code (its seed), then «Вариант N»
// and its tasks «1) …» one a line, then «Ответы» with each variant's keys «1) x₁ = …; x₂ = …», and
// on request each task's whole model solution under «Решения». The pages: each variant on a page
// of its own under its header, the keys on the next, then the solutions.
#pragma once

#include <string>
#include <vector>

#include "solver/worksheet/worksheet.h"
#include "solver/writeup/model/worked_solution.h"

namespace morvela::worksheet {

// The text form's lines; empty Step lines stand between the blocks.
std::vector<writeup::Line> SheetLines(const Sheet& sheet, bool solutions);

std::string SheetPlainText(const Sheet& sheet, bool solutions);
std::string SheetHtml(const Sheet& sheet, bool solutions);

// The pages: each variant's, with a line for the pupil's name, «Вариант N», the code and the tasks
// with room to write; then the keys; then, on request, the solutions. Each starts a new page.
std::vector<writeup::WorkedSolution> SheetPages(const Sheet& sheet, bool solutions);

// «Код листа: 12345».
std::string SheetCodeText(const Sheet& sheet);

}  // namespace morvela::worksheet
