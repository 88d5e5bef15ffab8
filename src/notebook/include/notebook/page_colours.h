// The exercise book's colours, shared by the page and the pictures drawn on it: white paper, the
// blue squares, the red margin, the ink of the solution, the paler ink of a note, and the red of a
// teacher's marking.
#pragma once

#include <QColor>

namespace morvela::ui {

inline const QColor kPaper(255, 255, 255);
inline const QColor kGrid(150, 195, 235);
inline const QColor kMargin(225, 70, 70);
inline const QColor kInk(20, 35, 110);
inline const QColor kNoteInk(80, 90, 130);
inline const QColor kTeacherInk(200, 15, 15);

}  // namespace morvela::ui
