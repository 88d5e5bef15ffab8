// The pictures of a worked solution, the graph of the function (or a system's curves) and the
// interval method's number line, drawn as SVG by the graph's writer (solver/graph/svg.h): each with
// the line it stands for, as the page in the browser shows them and the HTML it copies holds them,
// and all of them in one document, as a file holds them. Where a picture stands on a page is the
// caller's.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "solver/graph/svg.h"
#include "solver/writeup/model/worked_solution.h"

namespace morvela::writeup {

struct SvgLinePicture {
    graph::SvgPicture picture;
    std::size_t line = 0;     // the picture's own line
    std::string description;  // its title, for a screen reader
};

// The picture of each line that has one, in the order of the lines; a graph the grid cannot
// hold is left out.
std::vector<SvgLinePicture> SvgPictures(const WorkedSolution& solution);

// The solution's pictures in one document, one under another (solver/graph/svg_stack.h); a
// single picture as SvgPictures draws it. None when the solution has no picture.
std::optional<graph::SvgPicture> SolutionSvg(const WorkedSolution& solution);

}  // namespace morvela::writeup
