// What the tables of the reducible kinds share: a whole page of a typed equation as text lines,
// without the graph, and the refusal of one the school's methods do not reduce.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "solver/writeup/render/plain_text.h"
#include "solver/writeup/typed_equation.h"

namespace morvela::writeup::testing {

inline WriteupOptions WithoutGraph() {
    WriteupOptions options;
    options.graph = false;
    return options;
}

inline std::vector<std::string> PageLines(std::string_view text,
                                          const WriteupOptions& options = WithoutGraph()) {
    auto typed = ComposeTypedEquation(text, options);
    if (auto* error = std::get_if<equation::ReadError>(&typed)) {
        ADD_FAILURE() << "«" << text << "» was refused: " << error->message;
        return {};
    }
    std::vector<std::string> lines;
    for (const Line& line : std::get<TypedSolution>(typed).solution.lines) {
        if (line.role != LineRole::Graph) {
            lines.push_back(LinearText(line.runs));
        }
    }
    return lines;
}

struct PageCase {
    const char* text;
    std::vector<std::string> lines;
};

inline void ExpectPages(const std::vector<PageCase>& cases) {
    for (const PageCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PageLines(c.text), c.lines);
    }
}

}  // namespace morvela::writeup::testing
