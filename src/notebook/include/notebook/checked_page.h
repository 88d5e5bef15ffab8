// The pupil's own solution as the checker marked it, as an exercise-book page: the task as the
// heading, the pupil's lines in order with a mark in the margin beside each («✓» right, «✗» wrong,
// «·» not judged), the explanation under the first wrong line and the verdict at the end, both in
// the teacher's red. The page is painted, printed and saved as any worked page is, its marks
// being the page's marking.
#pragma once

#include <string>

#include "notebook/writeup_page.h"
#include "solver/check/check.h"
#include "solver/writeup/model/worked_solution.h"

namespace morvela::ui {

struct CheckedPage {
    writeup::WorkedSolution solution;
    Marking marking;  // one per line of the solution

    bool SameAs(const CheckedPage& other) const {
        return solution.lines == other.solution.lines && marking == other.marking;
    }
};

CheckedPage CheckedPageOf(const check::Report& report);

// The page as plain text for the clipboard, a line a row, each marked line after its sign.
std::string CheckedPlainText(const CheckedPage& page);

}  // namespace morvela::ui
