#include "labels.h"

#include <array>
#include <cmath>
#include <span>
#include <string>

#include "obstacles.h"
#include "solver/texts.h"

namespace morvela::graph {
namespace {

enum class Side { Right, Left, Above, Below, AboveRight, AboveLeft, BelowRight, BelowLeft };

// Texts stand this far from the centre of the point they belong to, beyond its mark, and farther
// out in steps when the nearer places are taken. A text farther off would no longer read as the
// point's.
constexpr double kNear = 0.12;
constexpr std::array kRings = {0.0, 0.35, 0.8};
// Farther still, for a place that no axis crosses when every nearer one is crossed.
constexpr std::array kFarRings = {1.3, 1.8};
// Where curves meet, the strokes leave narrow wedges between them: a point's value that finds no
// room nearer stands out here, across an axis if need be, rather than not at all.
constexpr std::array kMeetingRings = {1.3, 1.8, 2.4, 3.0};
// «x» stands under the arrow of Ox and «y» left of that of Oy, kLetterBackCells back from the
// tip, or farther back in steps.
constexpr double kLetterStep = 0.5;
// Half the pen the curve is drawn with, in cells (0,4 mm), and the axes' (0,3 mm).
constexpr double kCurveHalf = 0.04;
constexpr double kAxisHalf = 0.03;
// The room a tick's stroke and an arrow's head take, for the texts beside them.
constexpr double kTickRoom = kTickHalfCells + kAxisHalf + kClearCells + 0.01 - kNear;
constexpr double kArrowRoom = kArrowHalfWidthCells + kAxisHalf + kClearCells + 0.01 - kNear;

// A point and the room its mark takes.
struct Anchor {
    Cell at;
    double radius;
};

Box Beside(Anchor p, double ring, const TextSize& size, Side side) {
    const double r = p.radius + kNear + ring;
    const double d = r;
    const double w = size.width;
    const double h = size.ascent + size.descent;
    double left = p.at.x - w / 2;
    double bottom = p.at.y - h / 2;
    switch (side) {
        case Side::Right:
            left = p.at.x + r;
            break;
        case Side::Left:
            left = p.at.x - r - w;
            break;
        case Side::Above:
            bottom = p.at.y + r;
            break;
        case Side::Below:
            bottom = p.at.y - r - h;
            break;
        case Side::AboveRight:
            left = p.at.x + d;
            bottom = p.at.y + d;
            break;
        case Side::AboveLeft:
            left = p.at.x - d - w;
            bottom = p.at.y + d;
            break;
        case Side::BelowRight:
            left = p.at.x + d;
            bottom = p.at.y - d - h;
            break;
        case Side::BelowLeft:
            left = p.at.x - d - w;
            bottom = p.at.y - d - h;
            break;
    }
    return {left, bottom, left + w, bottom + h};
}

// The places tried for each kind of point, in order.
constexpr std::array kOnOx = {Side::Above,      Side::AboveLeft, Side::AboveRight, Side::BelowLeft,
                              Side::BelowRight, Side::Below,     Side::Left,       Side::Right};
constexpr std::array kOnOy = {Side::Right,     Side::Left,      Side::AboveRight, Side::BelowRight,
                              Side::AboveLeft, Side::BelowLeft, Side::Above,      Side::Below};
// Under the vertex of a parabola that opens upwards, over it for one that opens downwards.
constexpr std::array kUnderVertex = {Side::BelowRight, Side::BelowLeft, Side::Below,
                                     Side::Right,      Side::Left,      Side::AboveRight,
                                     Side::AboveLeft,  Side::Above};
constexpr std::array kOverVertex = {Side::AboveRight, Side::AboveLeft, Side::Above,
                                    Side::Right,      Side::Left,      Side::BelowRight,
                                    Side::BelowLeft,  Side::Below};
constexpr std::array kByOrigin = {Side::BelowLeft, Side::BelowRight, Side::AboveLeft,
                                  Side::AboveRight};
// A point where curves meet, and a curve's name beside it: the corners first, between the
// strokes that run through.
constexpr std::array kAnyCorner = {Side::AboveRight, Side::AboveLeft, Side::BelowRight,
                                   Side::BelowLeft,  Side::Right,     Side::Left,
                                   Side::Above,      Side::Below};

class Writer {
  public:
    Writer(View& view, bool opensUp, MoreCurves* more)
        : v_(view), opensUp_(opensUp), more_(more), fixed_(view.box) {}

    void Run() {
        AddInk();
        WriteAxisLetters();
        WriteOrigin();
        WriteTicks(v_.xTicks, true);
        WriteTicks(v_.yTicks, false);
        WritePoints();
        WriteCurveNames();
    }

  private:
    void AddInk();
    void WriteAxisLetters();
    void WriteOrigin();
    void WriteTicks(std::vector<Tick>& ticks, bool alongOx);
    void WritePoints();
    void WriteCurveNames();
    void WritePoint(Mark& mark, double radius, std::span<const Side> sides);
    bool WrittenAlready(const Mark& mark) const;

    bool TickTaken(const Box& box) const;
    std::optional<Box> Find(Anchor p, const std::string& text, std::span<const Side> sides) const;
    std::optional<Box> FindOnRings(Anchor p, const std::string& text, std::span<const Side> sides,
                                   std::span<const double> rings) const;
    std::optional<Box> FindDisplacingTicks(Anchor p, const std::string& text,
                                           std::span<const Side> sides);
    Label Letter(const std::string& text, Cell tip, Cell back, Side first, Side second);
    void Take(const Box& box) { fixed_.AddBox(box); }

    View& v_;
    bool opensUp_;
    MoreCurves* more_;
    Obstacles fixed_;
};

void Writer::AddInk() {
    const double ox = v_.origin.x;
    const double oy = v_.origin.y;
    const double columns = v_.box.columns;
    const double rows = v_.box.rows;
    fixed_.AddPolyline(v_.curve, kCurveHalf);
    fixed_.AddSegment({0, oy}, {columns, oy}, kAxisHalf, true);
    fixed_.AddSegment({ox, 0}, {ox, rows}, kAxisHalf, true);
    if (v_.vertex) {
        fixed_.AddSegment({v_.vertex->at.x, 0}, {v_.vertex->at.x, rows}, kAxisHalf, true);
    }
    // The arrows' heads.
    fixed_.AddBox({columns - kArrowLengthCells, oy - kArrowHalfWidthCells, columns,
                   oy + kArrowHalfWidthCells});
    fixed_.AddBox(
        {ox - kArrowHalfWidthCells, rows - kArrowLengthCells, ox + kArrowHalfWidthCells, rows});
    for (const Tick& t : v_.xTicks) {
        fixed_.AddSegment({t.at, oy - kTickHalfCells}, {t.at, oy + kTickHalfCells}, kAxisHalf);
    }
    for (const Tick& t : v_.yTicks) {
        fixed_.AddSegment({ox - kTickHalfCells, t.at}, {ox + kTickHalfCells, t.at}, kAxisHalf);
    }
    auto dot = [&](Cell at, double r) { fixed_.AddBox({at.x - r, at.y - r, at.x + r, at.y + r}); };
    if (more_ != nullptr) {
        for (const std::vector<Cell>& piece : more_->ink) {
            fixed_.AddPolyline(piece, kCurveHalf);
        }
        for (const Mark& m : more_->points) {
            dot(m.at, kDotRadiusCells);
        }
    }
    if (v_.vertex) {
        dot(v_.vertex->at, kDotRadiusCells);
    }
    for (const Mark& m : v_.roots) {
        dot(m.at, kDotRadiusCells);
    }
    if (v_.intercept) {
        dot(v_.intercept->at, kDotRadiusCells);
    }
    for (const Mark& m : v_.holes) {
        dot(m.at, kRingRadiusCells);
    }
    for (const SolutionPart& part : v_.solution) {
        fixed_.AddSegment({part.from, oy}, {part.to, oy}, kThickHalfCells);
        if (part.fromFilled) {
            dot({part.from, oy}, kRingRadiusCells);
        }
        if (part.toFilled) {
            dot({part.to, oy}, kRingRadiusCells);
        }
    }
}

bool Writer::TickTaken(const Box& box) const {
    const Box room = box.Grown(kClearCells);
    for (const auto* ticks : {&v_.xTicks, &v_.yTicks}) {
        for (const Tick& t : *ticks) {
            if (t.box && t.box->Overlaps(room)) {
                return true;
            }
        }
    }
    return false;
}

// The first place free of everything, crossing no soft line if any does; nearer rings first.
std::optional<Box> Writer::Find(Anchor p, const std::string& text,
                                std::span<const Side> sides) const {
    const std::optional<Box> crossing = FindOnRings(p, text, sides, kRings);
    if (crossing && fixed_.SoftHits(*crossing) == 0) {
        return crossing;
    }
    const TextSize size = SizeOf(text);
    if (crossing) {
        for (double ring : kFarRings) {
            for (Side side : sides) {
                const Box box = Beside(p, ring, size, side);
                if (!fixed_.Blocked(box) && !TickTaken(box) && fixed_.SoftHits(box) == 0) {
                    return box;
                }
            }
        }
    }
    return crossing;
}

// As Find, and failing that the first place that only unit marks' numbers stand in, which give
// way: the fewest of them.
std::optional<Box> Writer::FindDisplacingTicks(Anchor p, const std::string& text,
                                               std::span<const Side> sides) {
    if (auto box = Find(p, text, sides)) {
        return box;
    }
    const TextSize size = SizeOf(text);
    std::optional<Box> best;
    int fewest = 0;
    for (double ring : kRings) {
        for (Side side : sides) {
            const Box box = Beside(p, ring, size, side);
            if (fixed_.Blocked(box)) {
                continue;
            }
            const Box room = box.Grown(kClearCells);
            int count = 0;
            for (const auto* ticks : {&v_.xTicks, &v_.yTicks}) {
                for (const Tick& t : *ticks) {
                    count += t.box && t.box->Overlaps(room);
                }
            }
            if (!best || count < fewest) {
                best = box;
                fewest = count;
            }
        }
    }
    if (best) {
        const Box room = best->Grown(kClearCells);
        for (auto* ticks : {&v_.xTicks, &v_.yTicks}) {
            for (Tick& t : *ticks) {
                if (t.box && t.box->Overlaps(room)) {
                    t.box.reset();
                }
            }
        }
    }
    return best;
}

// An axis's letter by its arrow, stepped back along the axis while both sides are taken; where
// the curve leaves no room anywhere near, in its usual place.
Label Writer::Letter(const std::string& text, Cell tip, Cell back, Side first, Side second) {
    const TextSize size = SizeOf(text);
    const std::array sides = {first, second};
    for (int step = 0; step < 4; ++step) {
        const Anchor p{{tip.x + back.x * (kLetterBackCells + step * kLetterStep),
                        tip.y + back.y * (kLetterBackCells + step * kLetterStep)},
                       kArrowRoom};
        for (Side side : sides) {
            const Box box = Beside(p, 0, size, side);
            if (!fixed_.Blocked(box)) {
                Take(box);
                return {text, box};
            }
        }
    }
    const Box box =
        Beside({{tip.x + back.x * kLetterBackCells, tip.y + back.y * kLetterBackCells}, kArrowRoom},
               0, size, first);
    Take(box);
    return {text, box};
}

void Writer::WriteAxisLetters() {
    const double columns = v_.box.columns;
    const double rows = v_.box.rows;
    const bool own = more_ != nullptr && !more_->letters[0].empty();
    const std::string x = own ? more_->letters[0] : std::string(texts::kGraphAxisX);
    const std::string y = own ? more_->letters[1] : std::string(texts::kGraphAxisY);
    v_.axisX = Letter(x, {columns, v_.origin.y}, {-1, 0}, Side::Below, Side::Above);
    v_.axisY = Letter(y, {v_.origin.x, rows}, {0, -1}, Side::Left, Side::Right);
}

void Writer::WriteOrigin() {
    const std::string text(texts::kGraphOrigin);
    if (auto box = Find({v_.origin, 0}, text, kByOrigin)) {
        Take(*box);
        v_.origin0 = Label{text, *box};
    }
}

// Under Ox (left of Oy) as a pupil writes them, over it (right of it) where that place is taken
// or crossed by the axis of symmetry and the other is not, and bare where both are taken.
void Writer::WriteTicks(std::vector<Tick>& ticks, bool alongOx) {
    for (Tick& t : ticks) {
        const Anchor p{alongOx ? Cell{t.at, v_.origin.y} : Cell{v_.origin.x, t.at}, kTickRoom};
        const TextSize size = SizeOf(t.label);
        for (Side side :
             alongOx ? std::array{Side::Below, Side::Above} : std::array{Side::Left, Side::Right}) {
            const Box box = Beside(p, 0, size, side);
            if (fixed_.Blocked(box) || TickTaken(box)) {
                continue;
            }
            if (!t.box || fixed_.SoftHits(*t.box) > fixed_.SoftHits(box)) {
                t.box = box;
            }
        }
    }
}

// A unit mark, «0» or the vertex that writes the same value at the same place says it already.
bool Writer::WrittenAlready(const Mark& mark) const {
    constexpr double kSamePlace = 1e-6;
    if (v_.vertex && v_.vertex->box && &mark != &*v_.vertex && v_.vertex->label == mark.label &&
        std::fabs(v_.vertex->at.x - mark.at.x) < kSamePlace &&
        std::fabs(v_.vertex->at.y - mark.at.y) < kSamePlace) {
        return true;
    }
    if (std::fabs(mark.at.y - v_.origin.y) < kSamePlace) {
        if (std::fabs(mark.at.x - v_.origin.x) < kSamePlace) {
            return v_.origin0.has_value() && mark.label == v_.origin0->text;
        }
        for (const Tick& t : v_.xTicks) {
            if (t.box && std::fabs(t.at - mark.at.x) < kSamePlace && t.label == mark.label) {
                return true;
            }
        }
    }
    if (std::fabs(mark.at.x - v_.origin.x) < kSamePlace) {
        for (const Tick& t : v_.yTicks) {
            if (t.box && std::fabs(t.at - mark.at.y) < kSamePlace && t.label == mark.label) {
                return true;
            }
        }
    }
    return false;
}

void Writer::WritePoint(Mark& mark, double radius, std::span<const Side> sides) {
    if (WrittenAlready(mark)) {
        return;
    }
    mark.box = FindDisplacingTicks({mark.at, radius}, mark.label, sides);
    if (mark.box) {
        Take(*mark.box);
    }
}

void Writer::WritePoints() {
    if (more_ != nullptr) {
        for (Mark& m : more_->points) {
            WritePoint(m, kDotRadiusCells, kAnyCorner);
            if (!m.box && (m.box = FindOnRings({m.at, kDotRadiusCells}, m.label, kAnyCorner,
                                               kMeetingRings))) {
                Take(*m.box);
            }
        }
    }
    if (v_.vertex) {
        WritePoint(*v_.vertex, kDotRadiusCells,
                   opensUp_ ? std::span<const Side>(kUnderVertex) : kOverVertex);
    }
    for (Mark& m : v_.roots) {
        WritePoint(m, kDotRadiusCells, kOnOx);
    }
    if (v_.intercept) {
        WritePoint(*v_.intercept, kDotRadiusCells, kOnOy);
    }
    for (Mark& m : v_.holes) {
        WritePoint(m, kRingRadiusCells,
                   std::fabs(m.at.y - v_.origin.y) < 1e-6 ? std::span<const Side>(kOnOx) : kOnOy);
    }
    for (Mark& m : v_.ends) {
        WritePoint(m, kRingRadiusCells, kOnOx);
    }
    // A value left to a unit mark whose number then gave way to another point's: written after
    // all, where there is room without displacing anything.
    auto again = [&](Mark& m, double radius, std::span<const Side> sides) {
        if (!m.box && !WrittenAlready(m)) {
            if ((m.box = Find({m.at, radius}, m.label, sides))) {
                Take(*m.box);
            }
        }
    };
    for (Mark& m : v_.roots) {
        again(m, kDotRadiusCells, kOnOx);
    }
    if (v_.intercept) {
        again(*v_.intercept, kDotRadiusCells, kOnOy);
    }
    for (Mark& m : v_.ends) {
        again(m, kRingRadiusCells, kOnOx);
    }
}

// The first place free of everything on the rings given, one crossing no soft line if any does.
std::optional<Box> Writer::FindOnRings(Anchor p, const std::string& text,
                                       std::span<const Side> sides,
                                       std::span<const double> rings) const {
    const TextSize size = SizeOf(text);
    std::optional<Box> crossing;
    for (double ring : rings) {
        for (Side side : sides) {
            const Box box = Beside(p, ring, size, side);
            if (fixed_.Blocked(box) || TickTaken(box)) {
                continue;
            }
            if (fixed_.SoftHits(box) == 0) {
                return box;
            }
            if (!crossing) {
                crossing = box;
            }
        }
    }
    return crossing;
}

// A curve's name right beside it and clear of the axes, or nowhere: a name farther off could be
// taken for another curve's, one an axis runs through is hard to read.
void Writer::WriteCurveNames() {
    if (more_ == nullptr) {
        return;
    }
    constexpr std::array kBesideCurve = {0.0, 0.2};
    for (MoreCurves::Name& name : more_->names) {
        for (const Cell& place : name.places) {
            const auto box = FindOnRings({place, kCurveHalf}, name.text, kAnyCorner, kBesideCurve);
            if (box && fixed_.SoftHits(*box) == 0) {
                Take(*box);
                name.label = Label{name.text, *box};
                break;
            }
        }
    }
}

}  // namespace

void WriteLabels(View& view, bool opensUp) {
    Writer(view, opensUp, nullptr).Run();
}

void WriteLabels(View& view, MoreCurves& more) {
    Writer(view, true, &more).Run();
}

}  // namespace morvela::graph
