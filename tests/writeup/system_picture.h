// The picture of a system's page checked against the page: a picture exactly where both
// equations are curves the school draws, its points the answer's pairs, and the picture itself
// whole (graph/system_checks.h).
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "solver/equation/system.h"
#include "solver/graph/system_view.h"
#include "solver/writeup/render/plain_text.h"
#include "solver/writeup/typed_equation.h"
#include "system_checks.h"

namespace morvela::writeup::testing {

inline graph::SecondDegree SecondDegreeOf(const equation::Bivariate& p) {
    return {p.At(2, 0), p.At(1, 1), p.At(0, 2), p.At(1, 0), p.At(0, 1), p.At(0, 0)};
}

// The pairs «(a; b)» of an answer, counted at the top level of its brackets.
inline std::size_t PairsIn(std::string_view answer) {
    std::size_t pairs = 0;
    int depth = 0;
    for (const char c : answer) {
        if (c == '(' && depth++ == 0) {
            ++pairs;
        } else if (c == ')') {
            --depth;
        }
    }
    return pairs;
}

inline void CheckSystemPicture(std::string_view text) {
    SCOPED_TRACE(std::string(text));
    const auto system = equation::ReadSystem(text);
    ASSERT_TRUE(system && std::holds_alternative<equation::SystemReading>(*system));
    bool drawn = true;
    for (const equation::SystemEquation& e : std::get<equation::SystemReading>(*system).equations) {
        drawn = drawn && graph::CurveOf(SecondDegreeOf(e.difference)).has_value();
    }
    const auto typed = ComposeTypedEquation(text);
    ASSERT_TRUE(std::holds_alternative<TypedSolution>(typed));
    const std::vector<Line>& lines = std::get<TypedSolution>(typed).solution.lines;
    const Line* picture = nullptr;
    const Line* answer = nullptr;
    for (const Line& line : lines) {
        if (line.systemGraph) {
            picture = &line;
        }
        if (line.role == LineRole::Answer) {
            answer = &line;
        }
    }
    ASSERT_NE(answer, nullptr);
    ASSERT_EQ(picture != nullptr, drawn);
    if (!drawn) {
        return;
    }
    EXPECT_EQ(picture->role, LineRole::Graph);
    EXPECT_GT(picture, answer) << "the picture stands before the answer";
    const graph::SystemGraph& graph = *picture->systemGraph;
    const std::string answerText = LinearText(answer->runs);
    EXPECT_EQ(graph.points.size(),
              answerText.find("решений нет") != std::string::npos ? 0u : PairsIn(answerText))
        << answerText;
    const std::optional<graph::SystemView> view = graph::SystemViewOf(graph);
    ASSERT_TRUE(view);
    graph::testing::CheckSystemView(graph, *view);
}

}  // namespace morvela::writeup::testing
