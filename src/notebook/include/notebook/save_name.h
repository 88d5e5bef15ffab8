// The name the save dialog proposes for a page: its equations as the page heads them, made safe
// for a file name on every system, so that each page saved gets a name of its own.
#pragma once

#include <QString>
#include <QStringView>

#include "solver/writeup/model/worked_solution.h"

namespace morvela::ui {

// A name is cut to this many characters before its suffix, an ellipsis ending it.
inline constexpr qsizetype kMaxNameChars = 60;

// «x² − 5x + 6 = 0.pdf», «x^2 - 1 = 0; x^2 - 9 = 0.pdf»: the page's equation lines joined by «; »,
// the characters systems refuse in names given in forms they take («/» as «∕», «:» as «∶», «*» as
// «·», «<» and «>» as «‹» and «›», the rest «_»), blanks as one space, no dot or blank at either
// end; «решение» when nothing is left.
QString ProposedFileName(const writeup::WorkedSolution& page, QStringView suffix);

}  // namespace morvela::ui
