/*
 * Splits a text into lines that break only at blanks, each kept within maxWidth as measured by the
 * caller's width function where a break allows it. BreakAtBlanks asks LineEnd where each line
 * ends, then skips the run of blanks there, so the blanks between two lines belong to neither.
 */
#include "ui/label_lines.h"

namespace morvela::ui {
namespace {

constexpr QChar kBlank = u' ';

// End of the longest stretch from start that ends at a blank (or at the end) and fits.
qsizetype LineEnd(const QString& text, qsizetype start, int maxWidth,
                  const std::function<int(const QString&)>& width) {
    const qsizetype n = text.size();
    if (width(text.mid(start)) <= maxWidth) {
        return n;
    }
    qsizetype fitting = -1;
    for (qsizetype i = start + 1; i < n; ++i) {
        // Only the first blank of a run is a break candidate, so a line ends just before its
        // trailing blanks.
        if (text[i] != kBlank || text[i - 1] == kBlank) {
            continue;
        }
        if (width(text.mid(start, i - start)) > maxWidth) {
            break;
        }
        fitting = i;
    }
    if (fitting >= 0) {
        return fitting;
    }
    // No break fits, so the line runs on to the next blank or to the end: a word wider than
    // maxWidth still gets a line of its own.
    const qsizetype firstBlank = text.indexOf(kBlank, start + 1);
    return firstBlank < 0 ? n : firstBlank;
}

}  // namespace

QStringList BreakAtBlanks(const QString& text, int maxWidth,
                          const std::function<int(const QString&)>& width) {
    QStringList lines;
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype end = LineEnd(text, start, maxWidth, width);
        lines << text.mid(start, end - start);
        start = end;
        while (start < text.size() && text[start] == kBlank) {
            ++start;
        }
    }
    return lines;
}

}  // namespace morvela::ui
