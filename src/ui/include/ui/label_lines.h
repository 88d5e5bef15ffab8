// How a label breaks its caption into lines: at blanks only, as many words on a line as fit.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace morvela::ui {

// Breaks text into lines no wider than maxWidth, measured by width(). A line ends before a blank;
// the blanks at a break are dropped, blanks elsewhere (a leading one included) are kept. A word
// wider than maxWidth stands alone on its line, whole: the label cuts it when drawing.
QStringList BreakAtBlanks(const QString& text, int maxWidth,
                          const std::function<int(const QString&)>& width);

}  // namespace morvela::ui
