#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "solver/writeup/compose.h"
#include "solver/writeup/html_text.h"
#include "solver/writeup/plain_text.h"
#include "solver/writeup/sheet_lines.h"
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
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LinearText(c.runs), c.text);
    }
}

// Every element opened is closed, in order; no stray "<" or "&" in the text.
::testing::AssertionResult WellFormed(const std::string& html) {
    const std::vector<std::string> voidElements = {"meta", "!DOCTYPE"};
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
        std::string html = RenderHtml(*testing::ComposedFor(texts));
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

TEST(RenderHtml, FractionIsTwoStoreyAndRadicalHasItsBar) {
    WorkedSolution s;
    s.lines.push_back(
        {LineRole::Step, Join({T("x = "), Frac(Join({T("1 ± "), Root(T("13"))}), T("3"))})});
    std::string html = RenderHtml(s);
    // The numerator cell carries the bar and holds "1 ± √13"; the radicand sits under a top
    // border right after the radical sign; the denominator is in the fraction's second row.
    std::size_t bar = html.find("border-bottom:1px solid black\">");
    std::size_t numerator = html.find(">1 ± </td>", bar);
    std::size_t sign = html.find(">\u221A</td>", numerator);
    std::size_t radicand = html.find("border-top:1px solid black\">13</td>", sign);
    std::size_t nextRow = html.find("</tr><tr>", radicand);
    std::size_t denominator = html.find("text-align:center\">3</td>", nextRow);
    for (std::size_t found : {bar, numerator, sign, radicand, nextRow, denominator}) {
        EXPECT_NE(found, std::string::npos) << html;
    }
    EXPECT_NE(html.find("white-space:pre\">x = </td>"), std::string::npos) << html;
}

TEST(RenderHtml, PlainLinesStayPlainText) {
    WorkedSolution s;
    s.lines.push_back({LineRole::Answer, T("Ответ: корней нет")});
    std::string html = RenderHtml(s);
    EXPECT_EQ(html.find("<table"), std::string::npos);
    EXPECT_NE(html.find(">Ответ: корней нет</div>"), std::string::npos);
}

}  // namespace
}  // namespace morvela::writeup
