// The room a text of the graph or the number line takes, in grid cells, worked out before anything
// is drawn so that the views can keep their texts apart from each other and from the lines. The
// painters write every text in a face of kLabelEmCells cells per em (DejaVu Sans, the page's face);
// the widths here are that face's advances, rounded up, and a character it has no entry for
// counts as wider than any it writes. Where a text stands is the views' business; how it is drawn,
// the painters'.
#pragma once

#include <string>
#include <string_view>

namespace morvela::graph {

// The labels' em in cells: digits about 1,7 mm wide and 1,9 mm tall on 5 mm cells.
inline constexpr double kLabelEmCells = 0.52;
// An axis's letter («x» of Ox and of the number line, «y» of Oy) stands this far back from the
// tip of its arrow.
inline constexpr double kLetterBackCells = 0.3;

// A rectangle in cells, y up.
struct Box {
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;

    double Width() const { return right - left; }
    double Height() const { return top - bottom; }
    // Overlap of positive area; boxes that only touch do not overlap.
    bool Overlaps(const Box& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
    Box Grown(double by) const { return {left - by, bottom - by, right + by, top + by}; }
    bool operator==(const Box&) const = default;
};

// A text's advance and its ink above and below the baseline, in cells.
struct TextSize {
    double width = 0;
    double ascent = 0;
    double descent = 0;
};

// At an em of `em` cells: the labels' own, or another a view writes its texts at.
TextSize SizeOf(std::string_view utf8, double em = kLabelEmCells);

// The box of a text whose baseline starts at (left, baseline).
Box BoxAt(const TextSize& size, double left, double baseline);

// A text and where it stands: the painters write it centred across the box, its baseline
// SizeOf(text, em).descent above the box's bottom, at an em of `em` cells.
struct Label {
    std::string text;
    Box box;
    double em = kLabelEmCells;
    bool operator==(const Label&) const = default;
};

}  // namespace morvela::graph
