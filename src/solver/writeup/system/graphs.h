// The graphs of a system's two equations on the page: the curve of each recognised from its
// polynomial, the picture of both with the pairs the methods found marked on it (never found again
// here), and the graphical method's lines that name the curves and read the points off the
// picture. Where either curve is none the school draws, the page has no picture and no such part.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "methods.h"
#include "solver/graph/system_view.h"
#include "solver/writeup/model/worked_solution.h"
#include "solver/writeup/writeup_options.h"

namespace morvela::writeup::system {

// The system as its picture is drawn: as written, for the lines that name the equations; whole
// (with an unknown in a denominator, multiplied by it), for the curves; the factors the ОДЗ
// excludes; and whether the solutions are pairs only, not a family of them along a line both
// curves share.
struct Drawn {
    const Equations& written;
    const Equations& whole;
    const std::vector<equation::Bivariate>* excluded = nullptr;
    bool pairsOnly = true;
};

// Both curves, or none when either is not one the school draws, when the curves share a line,
// or when the ОДЗ would take a point out of a curve (only a hyperbola's own asymptote may be
// excluded: the curve never reaches it).
std::optional<std::array<graph::Curve, 2>> CurvesOf(const Drawn& system);
// Why there are none, in one sentence of solver/texts.h; empty where there are.
std::string_view WhyNotDrawn(const Drawn& system);

// «(2; 3), (3; 2)»: the pairs as the answer writes them.
Runs PairsRuns(const std::vector<Pair>& pairs);

// After the answer: the picture under its heading, or with `options.graphicalMethod` the
// graphical method around it; nothing where the curves are not drawn or the options ask for none.
// `pairs` are the answer's, ordered.
std::vector<Line> SystemGraphLines(const Drawn& system, const std::vector<Pair>& pairs,
                                   const WriteupOptions& options);

}  // namespace morvela::writeup::system
