#include "solver/writeup/inequality/pictures.h"

#include "solver/writeup/lines.h"
#include "solver/writeup/plain_text.h"
#include "solver/writeup/school_print.h"

namespace morvela::writeup {
namespace {

std::string SignText(int sign) {
    return sign > 0 ? "+" : std::string(kMinusSign);
}

}  // namespace

NumberLinePicture NumberLineOf(const SignChart& chart, Relation relation, bool decimals) {
    NumberLinePicture picture;
    for (const ChartPoint& point : chart.points) {
        picture.points.push_back({point.value.approx,
                                  LinearText(Print(PointExpr(point.value, decimals))),
                                  !Strict(relation) && !point.excluded});
    }
    picture.signs = chart.signs;
    for (int sign : chart.signs) {
        picture.hatched.push_back(sign == WantedSign(relation));
    }
    return picture;
}

std::string NumberLineText(const NumberLinePicture& picture) {
    std::string text = SignText(picture.signs.front());
    for (std::size_t i = 0; i < picture.points.size(); ++i) {
        const NumberLinePicture::Point& point = picture.points[i];
        text += point.filled ? " [" : " (";
        text += point.label;
        text += point.filled ? "] " : ") ";
        text += SignText(picture.signs[i + 1]);
    }
    return text;
}

Line NumberLineLine(const NumberLinePicture& picture) {
    return StepLine(Txt(NumberLineText(picture)));
}

std::vector<AxisSpan> AxisSpansOf(const SolutionSet& set) {
    std::vector<AxisSpan> spans;
    for (const Piece& piece : set) {
        AxisSpan span;
        if (piece.from) {
            span.from = piece.from->value.approx;
            span.fromIncluded = piece.from->included;
        }
        if (piece.to) {
            span.to = piece.to->value.approx;
            span.toIncluded = piece.to->included;
        }
        spans.push_back(span);
    }
    return spans;
}

}  // namespace morvela::writeup
