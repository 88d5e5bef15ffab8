// What the notebook remembers about its pages between runs: whether they are printed and saved as
// PDF on squared or on plain paper (the window's switch, printing.h, which also serves the main
// window's «Печать…»), and the folder a page was last saved in.
#pragma once

#include <QString>

#include "notebook/writeup_page.h"

namespace morvela::ui {

// Squared until the pupil first turns the grid off.
Paper RememberedPaper();
void RememberPaper(Paper paper);

// The folder the last page was saved in, while it is there; the documents folder before that, or
// the home folder where there is none, never the folder the program was started in.
QString SaveFolder();
void RememberSaveFolder(const QString& savedFile);

}  // namespace morvela::ui
