#include "solver/writeup/sheet_lines.h"

#include <optional>

namespace morvela::writeup {
namespace {

// A row of the window: a left-hand side, then what stands right of it.
struct RowLayout {
    Slot left;
    std::optional<Slot> single;       // a label right after the left-hand side
    std::optional<Slot> numerator;    // a fraction: numerator, bar, denominator
    std::optional<Slot> denominator;  //
    std::optional<Slot> radicand;     // a radical over a label
    std::optional<Slot> after;        // what follows the fraction or radical
};

// Every line of the window from top to bottom; a line shows when its first slot is visible.
// Slots that share a place (Label5/Label19, Label7/Label20) are never shown together.
struct SheetRow {
    std::optional<Slot> label;
    std::optional<RowLayout> row;
};

const SheetRow kRows[] = {
    {Slot::Label8, {}},
    {Slot::Label5, {}},
    {Slot::Label19, {}},
    {Slot::Label7, {}},
    {Slot::Label20, {}},
    {{}, RowLayout{Slot::Label12, Slot::Label23, {}, {}, {}, {}}},
    {{}, RowLayout{Slot::Label12, {}, Slot::Label10, Slot::Label11, {}, Slot::Label13}},
    {Slot::Label24, {}},
    {Slot::Label21, {}},
    {{}, RowLayout{Slot::Label16, {}, Slot::Label14, Slot::Label15, {}, Slot::Label17}},
    {{}, RowLayout{Slot::Label16, {}, {}, {}, Slot::Label22, Slot::Label17}},
    {Slot::Label25, {}},
    {Slot::Label18, {}},
    {{}, RowLayout{Slot::Label26, {}, Slot::Label27, Slot::Label28, {}, Slot::Label29}},
};

Runs Caption(const SolutionSheet& sheet, Slot slot) {
    return {TextRun(sheet[slot].caption)};
}

std::optional<Runs> RowRuns(const SolutionSheet& sheet, const RowLayout& row) {
    // The row's own piece decides which layout of that row the sheet uses.
    std::optional<Slot> key = row.single      ? row.single
                              : row.numerator ? row.numerator
                                              : row.radicand;
    if (!sheet[row.left].visible || !key || !sheet[*key].visible) {
        return std::nullopt;
    }
    Runs runs = Caption(sheet, row.left);
    runs.push_back(TextRun(" "));
    if (row.single) {
        Runs single = Caption(sheet, *row.single);
        runs.insert(runs.end(), single.begin(), single.end());
        return runs;
    }
    if (row.numerator) {
        runs.push_back(
            FractionRun(Caption(sheet, *row.numerator), Caption(sheet, *row.denominator)));
    } else {
        runs.push_back(RadicalRun(Caption(sheet, *row.radicand)));
    }
    if (row.after && sheet[*row.after].visible) {
        runs.push_back(TextRun(" "));
        runs.push_back(TextRun(sheet[*row.after].caption));
    }
    return runs;
}

}  // namespace

std::vector<Line> SheetLines(const SolutionSheet& sheet) {
    std::vector<Line> lines;
    for (const SheetRow& entry : kRows) {
        if (entry.label) {
            if (sheet[*entry.label].visible) {
                LineRole role = *entry.label == Slot::Label8 ? LineRole::Equation : LineRole::Sheet;
                lines.push_back({role, Caption(sheet, *entry.label)});
            }
        } else if (auto runs = RowRuns(sheet, *entry.row)) {
            lines.push_back({LineRole::Sheet, std::move(*runs)});
        }
    }
    return lines;
}

}  // namespace morvela::writeup
