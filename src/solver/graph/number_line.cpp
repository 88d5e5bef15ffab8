#include "solver/graph/number_line.h"

#include <algorithm>
#include <cmath>

#include "solver/texts.h"

namespace morvela::graph {
namespace {

// The box is at least three rows: the signs over the line in the top one, the line on the grid
// line two rows up, the hatching and the values in the two under it, and one more under them
// where the values take two rows.
constexpr int kRows = 3;
constexpr double kLineY = 2;
constexpr double kEm = kNumberLineEmCells;
// Between neighbouring values written in a row, between a text and the line or the hatching, and
// the least distance from one point to the next (room for a sign between them).
constexpr double kTextGap = 0.5;
constexpr double kUnderHatching = 0.15;
constexpr double kOverLine = 0.25;
constexpr double kLeastStep = 4;
// Before the first point and after the last one: room for the outer intervals' signs, the arrow
// and «x».
constexpr double kLeastLead = 3;
constexpr double kLeastTail = 3;
constexpr double kLetterBelow = 0.3;
// The hatching of an interval running on to +∞ stops short of the arrow's head.
constexpr double kBeforeArrow = 0.6;

int WholeCells(double length) {
    return static_cast<int>(std::ceil(length - 1e-9));
}

// Cells from one point to the next so that labels `apart` places apart in one row keep kTextGap
// between them.
int StepFor(const std::vector<TextSize>& sizes, std::size_t apart) {
    double widest = 0;
    for (std::size_t i = 0; i + apart < sizes.size(); ++i) {
        widest = std::max(widest, (sizes[i].width + sizes[i + apart].width) / 2 + kTextGap);
    }
    return std::max(static_cast<int>(kLeastStep), WholeCells(widest / static_cast<double>(apart)));
}

Label Centred(std::string text, double x, double top) {
    const TextSize size = SizeOf(text, kEm);
    const double height = size.ascent + size.descent;
    return {std::move(text), {x - size.width / 2, top - height, x + size.width / 2, top}, kEm};
}

void Raise(Label& label, double by) {
    label.box.bottom += by;
    label.box.top += by;
}

// Rows added under the line where the values reach below the box, everything moved up by them.
void MakeRoomBelow(NumberLineView& v) {
    double lowest = 0;
    for (const auto& point : v.points) {
        lowest = std::min(lowest, point.label.box.bottom);
    }
    const int added = WholeCells(-lowest);
    if (added == 0) {
        return;
    }
    v.rows += added;
    v.lineY += added;
    for (auto& point : v.points) {
        Raise(point.label, added);
    }
    for (Label& sign : v.signs) {
        Raise(sign, added);
    }
    Raise(v.letter, added);
}

}  // namespace

NumberLineView LayOutNumberLine(const NumberLine& line, int columns) {
    const std::size_t n = line.points.size();
    std::vector<TextSize> sizes;
    for (const auto& p : line.points) {
        sizes.push_back(SizeOf(p.label, kEm));
    }
    const std::string letter(texts::kNumberLineAxis);
    const TextSize letterSize = SizeOf(letter, kEm);
    const double firstHalf = n ? sizes.front().width / 2 : 0;
    const double lastHalf = n ? sizes.back().width / 2 : 0;
    const int lead = std::max(static_cast<int>(kLeastLead), WholeCells(firstHalf + kTextGap / 2));
    const int tail =
        std::max(static_cast<int>(kLeastTail),
                 WholeCells(lastHalf + kTextGap + letterSize.width + kLetterBackCells));

    // One row of values where it fits, else every other value a row lower.
    int step = StepFor(sizes, 1);
    bool staggered = false;
    auto width = [&](int s) { return lead + s * static_cast<int>(n ? n - 1 : 0) + tail; };
    if (n > 2 && width(step) > columns) {
        staggered = true;
        step = StepFor(sizes, 2);
    }

    NumberLineView v;
    v.rows = kRows;
    v.lineY = kLineY;
    v.columns = width(step);
    v.lineEnd = v.columns;
    const double firstRow = kLineY - kHatchDepthCells - kUnderHatching;
    double rowHeight = 0;
    for (const TextSize& size : sizes) {
        rowHeight = std::max(rowHeight, size.ascent + size.descent);
    }
    const double secondRow = firstRow - rowHeight - kUnderHatching;
    for (std::size_t i = 0; i < n; ++i) {
        const double x = lead + static_cast<double>(i) * step;
        const double top = staggered && i % 2 == 1 ? secondRow : firstRow;
        v.points.push_back({x, line.points[i].filled, Centred(line.points[i].label, x, top)});
    }
    // The intervals: from the box's edge (or a point) to a point (or the arrow).
    const double arrowBase = v.lineEnd - kBeforeArrow;
    for (std::size_t i = 0; i <= n; ++i) {
        const double from = i == 0 ? 0 : v.points[i - 1].x;
        const double to = i == n ? arrowBase : v.points[i].x;
        if (i < line.signs.size() && line.signs[i] != 0) {
            const std::string sign(line.signs[i] > 0 ? "+" : "\u2212");
            const TextSize size = SizeOf(sign, kEm);
            v.signs.push_back(
                Centred(sign, (from + to) / 2, kLineY + kOverLine + size.ascent + size.descent));
        }
        if (i < line.hatched.size() && line.hatched[i]) {
            v.hatched.push_back({from, to});
        }
    }
    v.letter = Centred(letter, v.lineEnd - kLetterBackCells, kLineY - kLetterBelow);
    MakeRoomBelow(v);
    return v;
}

}  // namespace morvela::graph
