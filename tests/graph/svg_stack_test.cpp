// Pictures one under another in one SVG document: each moved down by whole cells onto one squared
// sheet as wide as the widest, its drawing and texts kept, its ids its own (two graphs each clip
// their curve to their own box), every title kept and the document's title theirs joined.
#include "solver/graph/svg_stack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace morvela::graph {
namespace {

std::vector<std::string> Captured(const std::string& text, const std::regex& pattern) {
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
         it != std::sregex_iterator(); ++it) {
        found.push_back((*it)[1]);
    }
    return found;
}

std::vector<std::string> StackTexts(const std::string& svg) {
    return Captured(svg, std::regex("<text[^>]*>([^<]*)</text>"));
}

SvgPicture GraphPicture(const Equation& equation, std::string_view title) {
    const std::optional<View> view = ViewOf(equation);
    EXPECT_TRUE(view);
    return view ? GraphSvg(*view, title) : SvgPicture{};
}

SvgPicture LinePicture(std::string_view title) {
    NumberLine line;
    line.points = {{2, "2", false}, {3, "3", false}};
    line.signs = {1, -1, 1};
    line.hatched = {true, false, true};
    return NumberLineSvg(LayOutNumberLine(line, 12), title);
}

TEST(StackedSvg, PicturesOneUnderAnotherOnWholeCells) {
    const std::vector<SvgPicture> pictures = {GraphPicture({1, -5, 6, {2, 3}}, "График функции"),
                                              LinePicture("Числовая прямая")};
    ASSERT_GT(pictures[0].columns, pictures[1].columns) << "the fixture: the graph is wider";
    const SvgPicture stack = StackedSvg(pictures);

    EXPECT_EQ(stack.columns, pictures[0].columns);
    EXPECT_EQ(stack.rows, pictures[0].rows + pictures[1].rows);
    EXPECT_EQ(stack.width, std::lround(stack.columns * kSvgCellPixels));
    EXPECT_EQ(stack.height, std::lround(stack.rows * kSvgCellPixels));
    EXPECT_TRUE(stack.svg.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                                      std::to_string(stack.width) + "\" height=\"" +
                                      std::to_string(stack.height) + "\""));
    EXPECT_TRUE(stack.svg.ends_with("</svg>\n"));
    EXPECT_NE(stack.svg.find("<title id=\"t\">График функции. Числовая прямая</title>"),
              std::string::npos);

    // The second picture starts where the first one's rows end, not where its rounded height
    // does.
    const std::vector<std::string> offsets =
        Captured(stack.svg, std::regex("<g transform=\"translate\\(0 ([0-9.]+)\\)\">"));
    ASSERT_EQ(offsets.size(), 2u);
    EXPECT_EQ(offsets[0], "0");
    EXPECT_NEAR(std::stod(offsets[1]), pictures[0].rows * kSvgCellPixels, 0.005);

    // The sheet's squares, drawn before the pictures, reach under the narrower picture's right:
    // a vertical line at every cell of the widest picture, the whole height down.
    const std::size_t sheetGrid = stack.svg.find("<path d=\"");
    ASSERT_LT(sheetGrid, stack.svg.find("<g transform"));
    const std::string grid =
        stack.svg.substr(sheetGrid, stack.svg.find('"', sheetGrid + 9) - sheetGrid);
    EXPECT_EQ(
        Captured(grid, std::regex("(M[0-9.]+ 0V" + std::to_string(stack.height) + ")")).size(),
        static_cast<std::size_t>(stack.columns + 1));

    std::vector<std::string> texts = StackTexts(pictures[0].svg);
    const std::vector<std::string> lineTexts = StackTexts(pictures[1].svg);
    texts.insert(texts.end(), lineTexts.begin(), lineTexts.end());
    EXPECT_EQ(StackTexts(stack.svg), texts);
    EXPECT_EQ(Captured(stack.svg, std::regex("<title[^>]*>([^<]*)</title>")),
              (std::vector<std::string>{"График функции. Числовая прямая", "График функции",
                                        "Числовая прямая"}));
}

TEST(StackedSvg, EveryIdIsItsOwnAndEveryReferenceFindsIt) {
    const std::vector<SvgPicture> pictures = {GraphPicture({1, -5, 6, {2, 3}}, "a"),
                                              GraphPicture({-1, 0, 4, {-2, 2}}, "b"),
                                              LinePicture("c"), LinePicture("d")};
    const std::string svg = StackedSvg(pictures).svg;
    const std::vector<std::string> ids = Captured(svg, std::regex(" id=\"([^\"]+)\""));
    const std::set<std::string> distinct(ids.begin(), ids.end());
    EXPECT_EQ(distinct.size(), ids.size()) << svg;
    const std::vector<std::string> references = Captured(svg, std::regex("url\\(#([^)]+)\\)"));
    // Each graph clips its curve, each number line its two hatched spans.
    EXPECT_EQ(references.size(), 2u + 2u * 2u);
    for (const std::string& reference : references) {
        EXPECT_TRUE(distinct.contains(reference)) << reference;
    }
    // Each picture's clip path is its own: the second graph's curve is clipped to its box.
    EXPECT_NE(svg.find("clip-path=\"url(#p2-box)\""), std::string::npos);
    EXPECT_NE(svg.find("<clipPath id=\"p2-box\">"), std::string::npos);
}

}  // namespace
}  // namespace morvela::graph
