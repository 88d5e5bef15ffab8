#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "html_table.h"
#include "solver/writeup/compose.h"
#include "solver/writeup/methods/graph_lines.h"
#include "solver/writeup/model/lines.h"
#include "solver/writeup/render/html_text.h"
#include "solver/writeup/render/plain_text.h"
#include "solver/writeup/render/sheet_lines.h"
#include "solver/writeup/render/table_text.h"
#include "support/composed.h"

namespace morvela::writeup {
namespace {

using Texts = std::array<std::string_view, 3>;

std::optional<SolvedEquation> Solved(const Texts& texts) {
    SolverState state;
    return SolveCommand(state, texts).solved;
}

Runs T(const char* text) {
    return {TextRun(text)};
}
Runs Frac(Runs n, Runs d) {
    return {FractionRun(std::move(n), std::move(d))};
}
Runs Root(Runs r) {
    return {RadicalRun(std::move(r))};
}

TEST(LinearText, ParenthesesOnlyWhereAPartIsMoreThanOneNumber) {
    struct Case {
        Runs runs;
        const char* text;
    };
    const Case cases[] = {
        {Frac(T("-3 + 7"), T("4")), "(-3 + 7)/4"},
        {Frac(T(" 3 + 1"), T("2")), "(3 + 1)/2"},  // the sheet's sign blank is not seen
        {Frac(T("-3"), T("2")), "-3/2"},
        {Frac(T("6"), T("-2")), "6/(-2)"},
        {Frac(T("b"), T("2a")), "b/(2a)"},
        {Frac(T("b"), T("a")), "b/a"},
        {Join({T("2"), Root(T("13"))}), "2√13"},
        {Frac(Join({T("1 ± "), Root(T("13"))}), T("3")), "(1 ± √13)/3"},
        {Join({T("-"), Frac(Root(T("15")), T("3"))}), "-√15/3"},
        {Root(Frac(T("5"), T("3"))), "√(5/3)"},
        {Root(T(" 4")), "√4"},
        {Frac(Frac(T("1"), T("2")), T("3")), "(1/2)/3"},
        {Frac(T("1"), Frac(T("2"), T("3"))), "1/(2/3)"},
        {Join({T("x = "), Frac(T("1"), T("3")), T(" =  .3333333")}), "x = 1/3 =  .3333333"},
        // One bracket, raised or not, is already a single part: no second pair around it.
        {Frac(T("(x − 1)²"), T("2")), "(x − 1)²/2"},
        {Frac(T("8"), T("(x − 1)²")), "8/(x − 1)²"},
        {Frac(T("(x − 1)¹⁰"), T("(2x + 1)")), "(x − 1)¹⁰/(2x + 1)"},
        // A product of brackets above the bar reads from left to right; under it, it is kept.
        {Frac(T("(x − 1)(x + 1)"), T("2")), "(x − 1)(x + 1)/2"},
        {Frac(T("8"), T("(x − 1)(x + 1)")), "8/((x − 1)(x + 1))"},
        {Frac(T("(x − 1)²(x + 3)"), T("x")), "(x − 1)²(x + 3)/x"},
        {Frac(T("(x − 1)² + 1"), T("2")), "((x − 1)² + 1)/2"},
        {Frac(T("(x − 1)²x"), T("2")), "((x − 1)²x)/2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LinearText(c.runs), c.text);
    }
}

// Every element opened is closed, in order; no stray "<" or "&" in the text.
::testing::AssertionResult WellFormed(const std::string& html) {
    const std::vector<std::string> voidElements = {"meta", "!DOCTYPE", "img"};
    std::vector<std::string> open;
    for (std::size_t i = 0; i < html.size();) {
        if (html[i] == '&') {
            std::size_t semi = html.find(';', i);
            std::string entity = html.substr(i, semi == std::string::npos ? 1 : semi - i + 1);
            if (entity != "&amp;" && entity != "&lt;" && entity != "&gt;" && entity != "&quot;") {
                return ::testing::AssertionFailure() << "stray & at " << i;
            }
            i = semi + 1;
            continue;
        }
        if (html[i] == '>') {
            return ::testing::AssertionFailure() << "stray > at " << i;
        }
        if (html[i] != '<') {
            ++i;
            continue;
        }
        std::size_t end = html.find('>', i);
        if (end == std::string::npos) {
            return ::testing::AssertionFailure() << "unclosed tag at " << i;
        }
        std::string tag = html.substr(i + 1, end - i - 1);
        if (tag.find('<') != std::string::npos) {
            return ::testing::AssertionFailure() << "'<' inside a tag at " << i;
        }
        bool closing = tag.starts_with("/");
        std::string name = tag.substr(closing ? 1 : 0, tag.find_first_of(" >") - (closing ? 1 : 0));
        if (closing) {
            if (open.empty() || open.back() != name) {
                return ::testing::AssertionFailure()
                       << "</" << name << "> closes <" << (open.empty() ? "" : open.back()) << ">";
            }
            open.pop_back();
        } else if (std::find(voidElements.begin(), voidElements.end(), name) ==
                   voidElements.end()) {
            open.push_back(name);
        }
        i = end + 1;
    }
    if (!open.empty()) {
        return ::testing::AssertionFailure() << "<" << open.back() << "> never closed";
    }
    return ::testing::AssertionSuccess();
}

// A line of the sheet, as the copy writes it and as the screen reader says it: the same runs,
// blanks kept or dropped, "/" or " / ", and the signs a speech engine would spell out replaced.
TEST(LinearText, SheetLinesWrittenAndSpoken) {
    struct Case {
        Texts texts;
        Slot first;  // the line that starts with this slot
        const char* written;
        const char* spoken;
    };
    const Case cases[] = {
        {{"2", "3", "-5"}, Slot::FirstLeft, "x = (-3 + 7)/4 =  1", "x = (-3 + 7) / 4 = 1"},
        {{"1", "-3", "2"}, Slot::SecondLeft, "x = (3 - 1)/2 =  1", "x = (3 - 1) / 2 = 1"},
        {{"-1", "2", "3"}, Slot::FirstLeft, "x = (-2 + 4)/(-2) = -1", "x = (-2 + 4) / -2 = -1"},
        {{"2", "3", "-5"},
         Slot::Discriminant,
         "D = 3² - 4 * 2 * (-5) = 9 + 40 = 49",
         "D = 3² - 4 × 2 × (-5) = 9 + 40 = 49"},
        {{"1", "0", "-4"}, Slot::SecondLeft, "x = √4 = +/-  2", "x = √4 = ± 2"},
        {{"2", "3", "0"}, Slot::FirstLeft, "x = 0", "x = 0"},
    };
    for (const Case& c : cases) {
        auto solved = Solved(c.texts);
        ASSERT_TRUE(solved.has_value());
        const auto* line = std::find_if(kSheetLines.begin(), kSheetLines.end(), [&](const auto& l) {
            return l.Parts().front().slot == c.first;
        });
        ASSERT_NE(line, kSheetLines.end());
        const Runs runs = SheetLineRuns(solved->sheet, *line);
        EXPECT_EQ(LinearText(runs), c.written) << c.texts[0] << " " << c.texts[1];
        EXPECT_EQ(LinearText(runs, TextStyle::Spoken), c.spoken) << c.texts[0] << " " << c.texts[1];
    }
}

TEST(RenderHtml, WellFormedDocumentsForEveryKind) {
    for (std::array<std::string_view, 3> texts : {std::array<std::string_view, 3>{"3", "-2", "-4"},
                                                  {"2", "3", "-5"},
                                                  {"1", "2", "5"},
                                                  {"3", "0", "-5"},
                                                  {"2", "0", "8"},
                                                  {"4", "6", "0"},
                                                  {"3", "0", "0"},
                                                  {"1/2", "1/3", "-1"},
                                                  {"1", "99999999999999999999", "1"}}) {
        std::string html = RenderHtml(*morvela::testing::ComposedFor(texts));
        EXPECT_TRUE(html.starts_with("<!DOCTYPE html>")) << texts[0];
        EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
        EXPECT_TRUE(WellFormed(html)) << html;
    }
}

TEST(RenderHtml, EscapesMarkupCharacters) {
    WorkedSolution s;
    s.lines.push_back({LineRole::Step, T("a < b & c > \"d\"")});
    s.lines.push_back({LineRole::Step, Frac(T("<1>"), T("&"))});
    std::string html = RenderHtml(s);
    EXPECT_TRUE(WellFormed(html)) << html;
    EXPECT_NE(html.find("a &lt; b &amp; c &gt; &quot;d&quot;"), std::string::npos);
    EXPECT_NE(html.find("&lt;1&gt;"), std::string::npos);
}

// One table per written line, its pieces in cells: a fraction's pieces over its denominator with
// the bar between them, the text around it over both rows, a radicand's cells under the bar.
// What does not fit that grid is written on one line, but for a one-row radical beside a
// fraction, a table of its own in one cell ("{...}").
TEST(RenderHtml, EachLineIsOneTableOfItsPieces) {
    struct Case {
        Runs runs;
        const char* cells;  // see html_table::Describe
    };
    const Case cases[] = {
        {Join({T("x = "), Frac(Join({T("1 ± "), Root(T("13"))}), T("3")), T(" ≈ -0,8685171")}),
         "x =^ | 1 ±_ | √_ | 13‾_ | ≈ -0,8685171^ / 3:3"},
        // a sign that touches the fraction has a cell of its own, set against it
        {Join({T("x₁ = "), T("-"), Frac(Root(T("15")), T("3"))}), "x₁ =^ | -^ | √_ | 15‾_ / 3:2"},
        {Join({T("x₁ = "), Frac(T(" -3 - 7"), T("4")), T(" = "), T("-"), Frac(T("10"), T("4"))}),
         "x₁ =^ | -3 - 7_ | =^ | -^ | 10_ / 4 | 4"},
        // a radical over a fraction: its bar runs along the top of the numerator
        {Join({T("x = ±"), Root(Frac(T("5"), T("3")))}), "x =^ | ±^ | √^ | 5‾_ / 3"},
        // a line without fractions is one row
        {Join({T("x ="), T(" "), Root(T(" 1.666667")), T(" "), T("= +/-  1.290994")}),
         "x = | √ | 1.666667‾ | = +/-  1.290994"},
        {Join({T("x = "), Frac(Frac(T("1"), T("2")), T("3"))}), "x =^ | 1/2_ / 3"},
        {Join({Root(T("2")), T(" + "), Frac(T("1"), T("2"))}), "{√ | 2‾}^ | +^ | 1_ / 2"},
        {Frac(Join({T("1 + "), Root(T("2"))}), Join({T("3 + "), Root(T("5"))})),
         "1 +_ | √_ | 2‾_ / 3 + √5:3"},
        {Frac(Root(Frac(T("1"), T("2"))), T("3")), "√(1/2)_ / 3"},
    };
    for (const Case& c : cases) {
        WorkedSolution s;
        s.lines.push_back({LineRole::Step, c.runs});
        std::string html = RenderHtml(s);
        EXPECT_TRUE(WellFormed(html)) << html;
        auto tables = html_table::TopTables(html);
        ASSERT_EQ(tables.size(), 1u) << html;
        EXPECT_EQ(html_table::Describe(tables.front()), c.cells) << LinearText(c.runs);
        EXPECT_EQ(html.find("inline-table"), std::string::npos);
    }
}

// What stands on the line itself beside fractions and radicals ("□"), as the word processor shows
// it: the runs of the write-up's text, with the sheet's blanks ("=  1.535184") kept.
std::string LineLevelText(const Runs& runs) {
    std::string text;
    for (const Run& run : runs) {
        if (run.kind == Run::Kind::Text) {
            text += run.text;
        } else if (!text.ends_with("□")) {
            text += "□";
        }
    }
    return text;
}

std::string LineLevelText(const html_table::Table& table) {
    const bool twoRows = table.rows.size() == 2;
    std::string text;
    for (const html_table::Cell& cell : table.rows.front()) {
        bool piece = (twoRows && cell.rows == 1) || cell.barAbove || cell.text == "\u221A" ||
                     cell.text.starts_with("{");
        if (!piece) {
            text += cell.text;
        } else if (!text.ends_with("□")) {
            text += "□";
        }
    }
    return text;
}

TEST(RenderHtml, BlanksBesideFractionsSurviveTheImport) {
    for (Texts texts : {Texts{"3", "-2", "-4"}, Texts{"2", "3", "-5"}, Texts{"1/2", "-1/3", "-1"},
                        Texts{"3", "0", "-5"}, Texts{"1", "-2", "1"}}) {
        const WorkedSolution solution = *morvela::testing::ComposedFor(texts);
        const auto tables = html_table::TopTables(RenderHtml(solution));
        std::size_t table = 0;
        for (const Line& line : solution.lines) {
            std::string expected = LineLevelText(line.runs);
            if (expected.find("□") == std::string::npos) {
                continue;
            }
            ASSERT_LT(table, tables.size()) << texts[0];
            // A last blank shows only where the line goes on.
            while (expected.ends_with(" ")) {
                expected.pop_back();
            }
            std::string shown = LineLevelText(tables[table++]);
            while (shown.ends_with(" ")) {
                shown.pop_back();
            }
            EXPECT_EQ(shown, expected) << texts[0] << " " << texts[1] << " " << texts[2];
        }
        EXPECT_EQ(table, tables.size());
    }
}

TEST(RenderHtml, PictureGoesAfterItsLineAsADataUri) {
    WorkedSolution s;
    s.lines.push_back({LineRole::Equation, T("x² = 4")});
    s.lines.push_back({LineRole::Answer, T("Ответ: x₁ = -2; x₂ = 2")});
    // RFC 4648's test vectors: every length of the last group of three bytes.
    struct Case {
        const char* bytes;
        const char* base64;
    };
    const Case encodings[] = {{"", ""},
                              {"f", "Zg=="},
                              {"fo", "Zm8="},
                              {"foo", "Zm9v"},
                              {"foob", "Zm9vYg=="},
                              {"fooba", "Zm9vYmE="},
                              {"foobar", "Zm9vYmFy"}};
    for (const Case& c : encodings) {
        std::string html = RenderHtml(s, {HtmlPicture{c.bytes, 300, 200, 0, "График"}});
        EXPECT_NE(html.find("<img src=\"data:image/png;base64," + std::string(c.base64) + "\""),
                  std::string::npos)
            << c.bytes;
    }
    std::string bytes = {'\x89', 'P', 'N', 'G', '\0', '\xff', '\xfe', '\x01'};
    for (std::size_t after : {0u, 1u, 7u}) {
        std::string html =
            RenderHtml(s, {HtmlPicture{bytes, 300, 200, after, "y = x² - 4 & <ось>"}});
        EXPECT_TRUE(WellFormed(html)) << html;
        std::size_t picture = html.find("<img src=\"data:image/png;base64,iVBORwD//gE=\"");
        ASSERT_NE(picture, std::string::npos) << html;
        EXPECT_NE(
            html.find("width=\"300\" height=\"200\" alt=\"y = x² - 4 &amp; &lt;ось&gt;\"", picture),
            std::string::npos);
        std::size_t answer = html.find("Ответ");
        EXPECT_EQ(picture < answer, after == 0) << after;  // past the last line it comes last
        EXPECT_LT(html.find("x² = 4</div>"), picture);
        EXPECT_EQ(html.find("<img", picture + 1), std::string::npos);
    }
    EXPECT_EQ(RenderHtml(s).find("<img"), std::string::npos);
}

TEST(RenderHtml, PlainLinesStayPlainText) {
    WorkedSolution s;
    s.lines.push_back({LineRole::Answer, T("Ответ: корней нет")});
    std::string html = RenderHtml(s);
    EXPECT_EQ(html.find("<table"), std::string::npos);
    EXPECT_NE(html.find(">Ответ: корней нет</div>"), std::string::npos);
}

// The graph's line holds no text: plain text skips it, HTML writes nothing for it but the
// caller's picture, which goes in its place.
TEST(RenderHtml, GraphLineIsThePicturesPlace) {
    WorkedSolution s;
    s.lines.push_back({LineRole::Equation, T("x² - 4 = 0")});
    s.lines.push_back({LineRole::Answer, T("Ответ: x₁ = -2; x₂ = 2")});
    for (Line& line : GraphLines({1, 0, -4, {-2, 2}})) {
        s.lines.push_back(std::move(line));
    }
    ASSERT_EQ(s.lines.back().role, LineRole::Graph);
    EXPECT_EQ(RenderPlainText(s),
              "x² - 4 = 0\nОтвет: x₁ = -2; x₂ = 2\nГрафик функции y = x² − 4\n"
              "Вершина параболы (0; −4), ось симметрии x = 0.\n"
              "Ветви параболы направлены вверх, так как a = 1 > 0.\n");
    std::string bare = RenderHtml(s);
    EXPECT_TRUE(WellFormed(bare));
    EXPECT_EQ(bare.find("<img"), std::string::npos);
    // One block per line of text, none for the graph.
    std::size_t blocks = 0;
    for (std::size_t at = bare.find("<div"); at != std::string::npos;
         at = bare.find("<div", at + 1)) {
        ++blocks;
    }
    EXPECT_EQ(blocks, 5u);
    std::string html = RenderHtml(s, {HtmlPicture{"png", 300, 200, s.lines.size() - 1, "График"}});
    EXPECT_TRUE(WellFormed(html));
    EXPECT_LT(html.find("так как a = 1 &gt; 0."), html.find("<img"));
}

// The graph's part for any a, the straight line of a linear equation included: its title with
// the function, the vertex in one form, the branches named by the function's own a.
TEST(GraphLines, TextForAParabolaOrALine) {
    struct Case {
        graph::Equation equation;
        const char* text;
    };
    const Case cases[] = {
        {{2, 3, -5, {-2.5L, 1}},
         "График функции y = 2x² + 3x − 5\nВершина параболы (−0,75; −6,125), ось симметрии "
         "x = −0,75.\nВетви параболы направлены вверх, так как a = 2 > 0."},
        {{-3, 1, 1, {}},
         "График функции y = −3x² + x + 1\nВершина параболы (1/6; 13/12), ось симметрии x = 1/6.\n"
         "Ветви параболы направлены вниз, так как a = −3 < 0."},
        {{BigRational(-1, 2), 0, 2, {-2, 2}},
         "График функции y = −x²/2 + 2\nВершина параболы (0; 2), ось симметрии x = 0.\n"
         "Ветви параболы направлены вниз, так как a = −0,5 < 0."},
        {{0, 2, -3, {1.5L}}, "График функции y = 2x − 3\nГрафик — прямая."},
        {{0, BigRational(-1, 2), BigRational(1, 3), {0.6666666666666666667L}},
         "График функции y = −x/2 + 1/3\nГрафик — прямая."},
        {{0, 0, 5, {}}, "График функции y = 5\nГрафик — прямая."},
        {{0, 0, 0, {}}, "График функции y = 0\nГрафик — прямая."},
    };
    for (const Case& c : cases) {
        std::vector<Line> lines = GraphLines(c.equation);
        ASSERT_GE(lines.size(), 2u);
        std::string text;
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            EXPECT_EQ(lines[i].role, i == 0 ? LineRole::Heading : LineRole::Step);
            text += (i > 0 ? "\n" : "") + LinearText(lines[i].runs);
        }
        EXPECT_EQ(text, c.text);
        const Line& graph = lines.back();
        EXPECT_EQ(graph.role, LineRole::Graph);
        ASSERT_TRUE(graph.graph.has_value());
        EXPECT_EQ(graph.graph->roots, c.equation.roots);
        EXPECT_EQ(graph.graph->b, c.equation.b);
    }
}

// Horner's scheme for x³ + 2x² − 5x − 6 by −1, and for 2x³ + x² + x − 1 by 1/2 (a fraction
// heading the row); the second row of a repeated root is a cell shorter.
Table HornerFixture(Runs root, std::vector<const char*> top,
                    std::vector<std::vector<const char*>> rows) {
    Table table;
    std::vector<Runs>& first = table.rows.emplace_back(1, Runs{});
    for (const char* k : top) {
        first.push_back(T(k));
    }
    for (const auto& entries : rows) {
        std::vector<Runs>& row = table.rows.emplace_back(1, root);
        for (const char* b : entries) {
            row.push_back(T(b));
        }
    }
    return table;
}

TEST(TableText, HornerSchemeAlignedSpokenAndAsAnHtmlTable) {
    struct Case {
        Table table;
        const char* written;
        const char* spoken;
        const char* cells;  // see html_table::Describe
    };
    const Case cases[] = {
        {HornerFixture(T("−1"), {"1", "2", "−5", "−6"}, {{"1", "1", "−6", "0"}}),
         "   |  1 |  2 | −5 | −6\n−1 |  1 |  1 | −6 |  0", "1, 2, −5, −6; −1: 1, 1, −6, 0",
         " | 1 | 2 | −5 | −6 / −1 | 1 | 1 | −6 | 0"},
        {HornerFixture(T("−2"), {"2", "2", "−11", "−4", "20"},
                       {{"2", "−2", "−7", "10", "0"}, {"2", "−6", "5", "0"}}),
         "   |   2 |   2 | −11 |  −4 |  20\n−2 |   2 |  −2 |  −7 |  10 |   0\n"
         "−2 |   2 |  −6 |   5 |   0",
         "2, 2, −11, −4, 20; −2: 2, −2, −7, 10, 0; −2: 2, −6, 5, 0",
         " | 2 | 2 | −11 | −4 | 20 / −2 | 2 | −2 | −7 | 10 | 0 / −2 | 2 | −6 | 5 | 0"},
        {HornerFixture(Frac(T("1"), T("2")), {"2", "1", "1", "−1"}, {{"2", "2", "2", "0"}}),
         "    |  2 |  1 |  1 | −1\n1/2 |  2 |  2 |  2 |  0", "2, 1, 1, −1; 1 / 2: 2, 2, 2, 0",
         " | 2 | 1 | 1 | −1 / {1_ / 2} | 2 | 2 | 2 | 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        EXPECT_EQ(TableText(c.table, TextStyle::Written), c.written);
        EXPECT_EQ(TableText(c.table, TextStyle::Spoken), c.spoken);

        // In a whole write-up: its rows in the plain text, a table of its own in the HTML.
        WorkedSolution s;
        s.lines.push_back(StepLine(T("Разделим многочлен по схеме Горнера:")));
        s.lines.push_back(TableLine(c.table));
        EXPECT_EQ(RenderPlainText(s),
                  "Разделим многочлен по схеме Горнера:\n" + std::string(c.written) + "\n");
        const std::string html = RenderHtml(s);
        EXPECT_TRUE(WellFormed(html)) << html;
        const auto tables = html_table::TopTables(html);
        ASSERT_EQ(tables.size(), 1u) << html;
        EXPECT_EQ(html_table::Describe(tables.front()), c.cells);
    }
}

}  // namespace
}  // namespace morvela::writeup
