/*
 * Builds the runs of one sheet line from its slots' captions: each visible part becomes a
 * fraction, a radical or a text run, and single blanks separate them.
 */
#include "solver/writeup/render/sheet_lines.h"

namespace morvela::writeup {
namespace {

Runs Caption(const SolutionSheet& sheet, Slot slot) {
    return {TextRun(sheet[slot].caption)};
}

Run PartRun(const SolutionSheet& sheet, const SheetPart& part) {
    switch (part.kind) {
        case SheetPart::Kind::Fraction:
            return FractionRun(Caption(sheet, part.slot), Caption(sheet, part.denominator));
        case SheetPart::Kind::Radical:
            return RadicalRun(Caption(sheet, part.slot));
        case SheetPart::Kind::Text:
            break;
    }
    return TextRun(sheet[part.slot].caption);
}

}  // namespace

Runs SheetLineRuns(const SolutionSheet& sheet, const SheetLine& line) {
    Runs runs;
    for (const SheetPart& part : line.Parts()) {
        if (!sheet[part.slot].visible) {
            continue;
        }
        // The blank goes only between two visible parts, so a hidden part leaves no leading or
        // doubled blank.
        if (!runs.empty()) {
            runs.push_back(TextRun(" "));
        }
        runs.push_back(PartRun(sheet, part));
    }
    return runs;
}

}  // namespace morvela::writeup
