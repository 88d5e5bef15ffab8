/*
 * Measures and paints formulas made of text runs, fractions and radicals with a given font and pen
 * width. The constructor derives the vertical metrics once: the text ascent and descent from
 * sample glyphs, the maths axis at the middle of the plus sign, and the paddings as fractions of
 * the line height. Measure and Draw walk nested runs in the same order, so each run is painted at
 * the x its measured widths give. FormulaBox holds a width plus an ascent and descent about the
 * baseline. DrawText paints the union sign by hand.
 */
#include "notebook/formula_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <algorithm>

namespace morvela::ui {

using writeup::Run;
using writeup::Runs;

namespace {

QString ToQString(const std::string& text) {
    return QString::fromStdString(text);
}

// The union sign, which fonts draw as small as a lowercase letter: drawn by hand as tall as a
// capital, in its own glyph's advance.
const QString kUnion = QStringLiteral("\u222A");

}  // namespace

FormulaPainter::FormulaPainter(const QFont& font, QPaintDevice* device, double penWidth)
    : font_(font), device_(device), penWidth_(penWidth) {
    const QFontMetricsF metrics(font_, device_);
    em_ = metrics.height();
    // The samples hold a bracket, a capital and letters that descend; taking the maximum makes
    // every text run share one box, however short its own glyphs.
    const QRectF bracket = metrics.tightBoundingRect(QStringLiteral("(Д"));
    const QRectF descender = metrics.tightBoundingRect(QStringLiteral("(ру"));
    textAscent_ = std::max(-bracket.top(), metrics.capHeight());
    textDescent_ = std::max(bracket.bottom(), descender.bottom());
    const QRectF plus = metrics.tightBoundingRect(QStringLiteral("+"));
    // In Qt, y grows downward, so bounds above the baseline are negative; negating their midpoint
    // gives the plus sign's centre height above the baseline.
    axis_ = -(plus.top() + plus.bottom()) / 2;
    // Half the pen width is added so that the gap is measured from the edge of a bar, not from its
    // centre line.
    gap_ = 0.12 * em_ + penWidth_ / 2;
    sidePad_ = 0.1 * em_;
    outside_ = 0.12 * em_;
    tickWidth_ = 0.5 * em_;
}

FormulaBox FormulaPainter::Measure(const Runs& runs) const {
    // Starting from the text box gives an empty run list, or one with only short parts, the height
    // of a full line of text; only the width starts at zero.
    FormulaBox box{0, textAscent_, textDescent_};
    for (const Run& run : runs) {
        const FormulaBox part = MeasureRun(run);
        box.width += part.width;
        box.ascent = std::max(box.ascent, part.ascent);
        box.descent = std::max(box.descent, part.descent);
    }
    return box;
}

FormulaBox FormulaPainter::MeasureRun(const Run& run) const {
    switch (run.kind) {
        case Run::Kind::Text:
            return {QFontMetricsF(font_, device_).horizontalAdvance(ToQString(run.text)),
                    textAscent_, textDescent_};
        case Run::Kind::Fraction: {
            const FormulaBox upper = Measure(run.upper);
            const FormulaBox lower = Measure(run.lower);
            // Ascent: the bar sits axis_ above the baseline, the numerator's lowest point gap_
            // above the bar, with its whole height above that. Descent: the denominator starts
            // gap_ below the bar, that is gap_ − axis_ below the baseline, and is never less than
            // the text descent. Example: axis 5, gap 2 and a numerator of ascent 10 and descent 3
            // give an ascent of 20.
            return {std::max(upper.width, lower.width) + 2 * (sidePad_ + outside_),
                    axis_ + gap_ + upper.descent + upper.ascent,
                    std::max(textDescent_, gap_ - axis_ + lower.ascent + lower.descent)};
        }
        case Run::Kind::Radical: {
            const FormulaBox inner = Measure(run.upper);
            // Above the radicand there is room for the gap and the overbar's pen width; below it,
            // one pen width for the bottom of the tick.
            return {tickWidth_ + inner.width + 2 * sidePad_, inner.ascent + gap_ + penWidth_,
                    inner.descent + penWidth_};
        }
    }
    // Reached only for a kind outside the enum, which gets an empty box.
    return {};
}

void FormulaPainter::Draw(QPainter& painter, QPointF origin, const Runs& runs) const {
    for (const Run& run : runs) {
        DrawRun(painter, origin, run);
        // Each run advances the pen by its measured width, so drawing follows the same positions
        // as Measure; nested parts are measured again on every call.
        origin.rx() += MeasureRun(run).width;
    }
}

void FormulaPainter::DrawRun(QPainter& painter, QPointF origin, const Run& run) const {
    switch (run.kind) {
        case Run::Kind::Text:
            DrawText(painter, origin, ToQString(run.text));
            break;
        case Run::Kind::Fraction:
            DrawFraction(painter, origin, run);
            break;
        case Run::Kind::Radical:
            DrawRadical(painter, origin, run);
            break;
    }
}

void FormulaPainter::DrawText(QPainter& painter, QPointF origin, const QString& text) const {
    painter.setFont(font_);
    const QFontMetricsF metrics(font_, device_);
    qsizetype from = 0;
    // The text is split at each union sign: the part before it is painted, the sign is drawn by
    // hand within its glyph's advance, and the search resumes after it.
    for (qsizetype at = text.indexOf(kUnion); at >= 0; at = text.indexOf(kUnion, from)) {
        const QString before = text.mid(from, at - from);
        // Each piece starts at the advance of the whole text before it, so the gaps match the
        // advances the font itself gives that text.
        painter.drawText(
            QPointF(origin.x() + metrics.horizontalAdvance(text.left(from)), origin.y()), before);
        const double left = origin.x() + metrics.horizontalAdvance(text.left(at));
        DrawUnion(painter, QPointF(left, origin.y()), metrics.horizontalAdvance(kUnion));
        // The union sign is one UTF-16 unit long.
        from = at + kUnion.size();
    }
    // The text after the last union sign, or the whole text when there is none.
    painter.drawText(QPointF(origin.x() + metrics.horizontalAdvance(text.left(from)), origin.y()),
                     text.mid(from));
}

// «∪» from the capitals' height down to the baseline, its bottom a half circle.
void FormulaPainter::DrawUnion(QPainter& painter, QPointF origin, double advance) const {
    const QFontMetricsF metrics(font_, device_);
    // About the font's own stroke, heavier in a bold answer.
    const double stroke = std::max(penWidth_, (font_.bold() ? 0.11 : 0.075) * em_);
    // The width leaves room for one stroke within the advance and is capped at 0.62 of the cap
    // height.
    const double width = std::min(advance - stroke, 0.62 * metrics.capHeight());
    const double left = origin.x() + (advance - width) / 2;
    const double top = origin.y() - metrics.capHeight();
    // The bottom is raised by half a stroke so the curve's outer edge rests on the baseline.
    const double bottom = origin.y() - stroke / 2;
    const double radius = width / 2;
    QPainterPath path(QPointF(left, top));
    path.lineTo(left, bottom - radius);
    // In Qt, angles run counterclockwise with 90° at the top, so starting at 180° and sweeping
    // 180° passes through the bottom of the ellipse. This draws the rounded base, of radius
    // width/2, between the two arms.
    path.arcTo(QRectF(left, bottom - 2 * radius, width, 2 * radius), 180, 180);
    path.lineTo(left + width, top);
    painter.save();
    painter.setBrush(Qt::NoBrush);
    // Flat caps keep the arms from rising above the cap height.
    painter.setPen(QPen(painter.pen().color(), stroke, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.restore();
}

void FormulaPainter::DrawFraction(QPainter& painter, QPointF origin, const Run& run) const {
    const FormulaBox upper = Measure(run.upper);
    const FormulaBox lower = Measure(run.lower);
    const double width = std::max(upper.width, lower.width) + 2 * (sidePad_ + outside_);
    // The fraction bar lies on the maths axis, axis_ above the baseline.
    const double bar = origin.y() - axis_;

    painter.save();
    painter.setPen(QPen(painter.pen().color(), penWidth_, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(origin.x() + outside_, bar),
                     QPointF(origin.x() + width - outside_, bar));
    painter.restore();

    // Both parts are centred in the fraction's width. The numerator's baseline is set so that its
    // descent ends gap_ above the bar, and the denominator's so that its ascent begins gap_ below
    // it.
    Draw(painter, QPointF(origin.x() + (width - upper.width) / 2, bar - gap_ - upper.descent),
         run.upper);
    Draw(painter, QPointF(origin.x() + (width - lower.width) / 2, bar + gap_ + lower.ascent),
         run.lower);
}

// The sign as a hand draws it: a short rise, down to below the radicand, up to the overbar,
// and along the overbar to the end of the radicand.
void FormulaPainter::DrawRadical(QPainter& painter, QPointF origin, const Run& run) const {
    const FormulaBox inner = Measure(run.upper);
    const double x = origin.x();
    // The overbar lies gap_ above the radicand's ascent and the tick reaches down to its descent,
    // matching the box MeasureRun gives.
    const double top = origin.y() - inner.ascent - gap_;
    const double bottom = origin.y() + inner.descent;
    const double middle = origin.y() - 0.45 * textAscent_;
    const QPointF stroke[] = {
        {x + 0.04 * em_, middle + 0.06 * em_},
        {x + 0.14 * em_, middle - 0.02 * em_},
        {x + 0.27 * em_, bottom},
        {x + tickWidth_, top},
        {x + tickWidth_ + inner.width + 2 * sidePad_, top},
    };

    painter.save();
    painter.setPen(
        QPen(painter.pen().color(), penWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(stroke, static_cast<int>(std::size(stroke)));
    painter.restore();

    // The radicand starts after the tick and one side pad, on the same baseline as the sign.
    Draw(painter, QPointF(x + tickWidth_ + sidePad_, origin.y()), run.upper);
}

}  // namespace morvela::ui
