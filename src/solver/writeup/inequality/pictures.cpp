/*
 * Turns a sign chart into the number-line picture and its plain-text form, and turns a solution
 * set into the parts of Ox that a graph draws thick. NumberLineOf decides which dots are filled
 * and which intervals are hatched. NumberLineText reads those choices back as text, and
 * NumberLineLine carries both the picture and the text in one Line.
 */
#include "solver/writeup/inequality/pictures.h"

#include <utility>

#include "solver/writeup/model/lines.h"
#include "solver/writeup/render/plain_text.h"
#include "solver/writeup/render/school_print.h"

namespace morvela::writeup {
namespace {

std::string SignText(int sign) {
    return sign > 0 ? "+" : std::string(kMinusSign);
}

}  // namespace

graph::NumberLine NumberLineOf(const SignChart& chart, Relation relation, bool decimals) {
    graph::NumberLine line;
    for (const ChartPoint& point : chart.points) {
        // A dot is filled only for a non-strict relation at a point not excluded, since only such
        // a zero belongs to the answer.
        line.points.push_back({point.value.approx,
                               LinearText(Print(ValueExpr(point.value, decimals))),
                               !Strict(relation) && !point.excluded});
    }
    line.signs = chart.signs;
    for (int sign : chart.signs) {
        // An interval is hatched when its sign is the one the relation asks for.
        line.hatched.push_back(sign == WantedSign(relation));
    }
    return line;
}

std::string NumberLineText(const graph::NumberLine& line) {
    // Signs and points alternate, so there must be one more sign than points. Example: zeros 2
    // (open) and 5 (filled) give «+ (2) − [5] +».
    std::string text = SignText(line.signs.front());
    for (std::size_t i = 0; i < line.points.size(); ++i) {
        const graph::NumberLine::Point& point = line.points[i];
        text += point.filled ? " [" : " (";
        text += point.label;
        text += point.filled ? "] " : ") ";
        text += SignText(line.signs[i + 1]);
    }
    return text;
}

Line NumberLineLine(graph::NumberLine line) {
    Line out{LineRole::NumberLine, Txt(NumberLineText(line))};
    out.numberLine = std::move(line);
    return out;
}

std::vector<graph::AxisPart> AxisPartsOf(const SolutionSet& set) {
    std::vector<graph::AxisPart> parts;
    for (const Piece& piece : set) {
        graph::AxisPart part;
        // A side with no end is left as it was default-constructed in the part.
        if (piece.from) {
            part.from = piece.from->value.approx;
            part.fromIncluded = piece.from->included;
        }
        if (piece.to) {
            part.to = piece.to->value.approx;
            part.toIncluded = piece.to->included;
        }
        parts.push_back(part);
    }
    return parts;
}

}  // namespace morvela::writeup
