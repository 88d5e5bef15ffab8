// The worked solution as an HTML document for the clipboard, so that it pastes into a word
// processor with real two-storey fractions and radicals: a line of plain text is a paragraph, a
// line with fractions or radicals one table (html_line_table.h). Styles are inline. The caller
// may add pictures (the graph, the number line), already drawn as PNG or SVG, each after a given
// line; they travel inside the document as data URIs, since a pasted document has no folder to find
// a file in. A picture's own line writes nothing.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "solver/writeup/model/worked_solution.h"

namespace morvela::writeup {

struct HtmlPicture {
    std::string bytes;  // the file's
    int width = 0;      // the size it is shown at, in CSS pixels
    int height = 0;
    std::size_t afterLine = 0;  // index into the lines; past the last one, it comes last
    std::string description;    // the alt text
    std::string_view mediaType = "image/png";  // or "image/svg+xml"
};

std::string RenderHtml(const WorkedSolution& solution,
                       const std::vector<HtmlPicture>& pictures = {});

// The same document in pieces, for several solutions one after another (an answer key) written
// as they come: the start with its title, the lines of each solution, the end.
std::string HtmlDocumentStart(std::string_view title);
std::string HtmlLines(const std::vector<Line>& lines);
std::string_view HtmlDocumentEnd();

}  // namespace morvela::writeup
