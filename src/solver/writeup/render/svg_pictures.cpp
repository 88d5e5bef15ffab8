/*
 * Collects a worked solution's drawings as SVG. Each line that carries a graph, a system graph or
 * a number line yields one picture, tagged with the line's index and with a title or description.
 * SolutionSvg then gives no picture, the single picture, or all of them stacked into one.
 */
#include "solver/writeup/render/svg_pictures.h"

#include <utility>

#include "solver/graph/svg_stack.h"
#include "solver/texts.h"

namespace morvela::writeup {
namespace {

// The checks run in the order graph, system graph, number line, so a line holding several gives
// only the first one that can be drawn. A graph or system whose view cannot be made falls through
// to the next check; a number line is always laid out.
std::optional<SvgLinePicture> PictureOf(const Line& line, std::size_t index) {
    if (line.graph) {
        if (const std::optional<graph::View> view = graph::ViewOf(*line.graph)) {
            return SvgLinePicture{graph::GraphSvg(*view, texts::kGraphPictureTitle), index,
                                  std::string(texts::kGraphPictureTitle)};
        }
    }
    if (line.systemGraph) {
        if (const std::optional<graph::SystemView> view = graph::SystemViewOf(*line.systemGraph)) {
            std::string description = graph::SystemGraphDescription(*line.systemGraph);
            return SvgLinePicture{graph::SystemGraphSvg(*view, description), index,
                                  std::move(description)};
        }
    }
    if (line.numberLine) {
        const graph::NumberLineView view =
            graph::LayOutNumberLine(*line.numberLine, graph::kExerciseBookGraph.columns);
        return SvgLinePicture{graph::NumberLineSvg(view, texts::kNumberLinePictureTitle), index,
                              std::string(texts::kNumberLinePictureTitle)};
    }
    return std::nullopt;
}

}  // namespace

std::vector<SvgLinePicture> SvgPictures(const WorkedSolution& solution) {
    std::vector<SvgLinePicture> pictures;
    for (std::size_t i = 0; i < solution.lines.size(); ++i) {
        if (std::optional<SvgLinePicture> picture = PictureOf(solution.lines[i], i)) {
            pictures.push_back(std::move(*picture));
        }
    }
    return pictures;
}

std::optional<graph::SvgPicture> SolutionSvg(const WorkedSolution& solution) {
    std::vector<SvgLinePicture> pictures = SvgPictures(solution);
    if (pictures.empty()) {
        return std::nullopt;
    }
    // One picture is moved out as it is, without going through the stacking.
    if (pictures.size() == 1) {
        return std::move(pictures.front().picture);
    }
    std::vector<graph::SvgPicture> drawn;
    for (SvgLinePicture& picture : pictures) {
        drawn.push_back(std::move(picture.picture));
    }
    return graph::StackedSvg(drawn);
}

}  // namespace morvela::writeup
