/*
 * Stacks pictures one under another on one sheet of squared paper. Each picture's drawing is cut
 * out of its document, its ids are prefixed, and it is shifted down by the rows of the pictures
 * above it. The titles are joined with ". ". The sheet is as wide as the widest picture and as
 * tall as all their rows together.
 */
#include "solver/graph/svg_stack.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "svg_paper.h"

namespace morvela::graph {
namespace {

using svg_paper::Num;

// The picture's drawing with its title, without the document round it, its ids (and the
// references to them) made its own with `prefix`, so that two pictures' clip paths stay apart.
std::string Drawing(const std::string& svg, std::string_view prefix) {
    const std::size_t from = svg.find("<title");
    // Keeps everything from the title tag up to the closing svg tag, so the picture's own root
    // element is dropped.
    std::string drawing = svg.substr(from, svg.rfind("</svg>") - from);
    for (const std::string_view mark : {" id=\"", "url(#"}) {
        for (std::size_t at = drawing.find(mark); at != std::string::npos;
             at = drawing.find(mark, at + mark.size() + prefix.size())) {
            drawing.insert(at + mark.size(), prefix);
        }
    }
    return drawing;
}

// The picture's title as written, still escaped.
std::string_view Title(std::string_view svg) {
    // The title text begins after the opening tag's '>', so that tag's attributes are skipped.
    const std::size_t from = svg.find('>', svg.find("<title")) + 1;
    return svg.substr(from, svg.find("</title>", from) - from);
}

}  // namespace

SvgPicture StackedSvg(const std::vector<SvgPicture>& pictures, double cell) {
    SvgPicture stack;
    std::string title;
    std::string drawings;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const SvgPicture& picture = pictures[i];
        title += (title.empty() ? "" : ". ") + std::string(Title(picture.svg));
        // The offset uses only the rows before this picture. With rows of 8 and then 6 and
        // 10-pixel cells, the second picture sits at translate(0 80).
        drawings += "<g transform=\"translate(0 " + Num(stack.rows * cell) + ")\">" +
                    Drawing(picture.svg, "p" + std::to_string(i + 1) + "-") + "</g>\n";
        stack.columns = std::max(stack.columns, picture.columns);
        stack.rows += picture.rows;
    }
    stack.width = static_cast<int>(std::lround(stack.columns * cell));
    stack.height = static_cast<int>(std::lround(stack.rows * cell));
    const std::string width = std::to_string(stack.width);
    const std::string height = std::to_string(stack.height);
    // The sheet's title has id "t". Each picture's ids carry a p1-, p2-, … prefix, so none of them
    // collides with it.
    stack.svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width + "\" height=\"" + height +
        "\" viewBox=\"0 0 " + width + " " + height +
        "\" role=\"img\" aria-labelledby=\"t\"><title id=\"t\">" + title + "</title>\n" +
        svg_paper::PaperAndGrid(cell, stack.columns, stack.rows, stack.width, stack.height) +
        drawings + "</svg>\n";
    return stack;
}

}  // namespace morvela::graph
