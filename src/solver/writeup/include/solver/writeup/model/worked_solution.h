// The worked solution as a pupil writes it out, as data: an ordered list of lines, each a
// sequence of runs. A run is plain text (UTF-8, with x₁, D₁, x² written as Unicode), a fraction
// with a numerator and a denominator, or a radical over its radicand; fractions and radicals nest.
// A Graph line has no runs but the equation whose graph the painters draw in its place; a
// NumberLine line likewise has the interval method's number line, and its text form as its runs
// for the renderers that draw no pictures («+ (−3) − [2] +»); a Table line has its cells (the
// Horner scheme), drawn ruled on the page and written as an HTML table, and as its runs the rows
// aligned in plain text.
// The same model is rendered as plain text, as HTML, and drawn on a printed page.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "solver/graph/number_line.h"
#include "solver/graph/system_view.h"
#include "solver/graph/view.h"

namespace morvela::writeup {

struct Run;
using Runs = std::vector<Run>;

struct Run {
    enum class Kind { Text, Fraction, Radical };
    Kind kind = Kind::Text;
    std::string text;  // Text only
    Runs upper;        // Fraction: numerator; Radical: radicand
    Runs lower;        // Fraction: denominator
    bool operator==(const Run&) const = default;
};

Run TextRun(std::string text);
Run FractionRun(Runs numerator, Runs denominator);
Run RadicalRun(Runs radicand);

// Runs joined in order: Join({a, b}) is a's runs then b's.
Runs Join(std::initializer_list<Runs> parts);
// The same, moving the parts that are temporaries instead of copying them: Join(a, Txt(" = "), b).
// A text that follows a text is added to it, so that a line is a few runs, not one per piece.
void Append(Runs& runs, const Runs& part);
void Append(Runs& runs, Runs&& part);
template <class... Parts>
Runs Join(Parts&&... parts) {
    Runs all;
    all.reserve((parts.size() + ...));
    (Append(all, std::forward<Parts>(parts)), ...);
    return all;
}

enum class LineRole {
    Equation,  // the pupil's equation: the heading of the page
    Step,      // a step of the solution: a reduction, the discriminant, a root, a check
    Heading,  // the title of a part ("Проверка …", "Второй способ …", "График функции …")
    Note,     // a remark beside the solution
    Answer,
    Graph,       // the graph of the equation, drawn by the painters from `graph`; no runs
    NumberLine,  // the interval method's number line, drawn from `numberLine`; runs: its text
    Table,       // a table of cells from `table`; runs: its rows aligned, one text line each
};

// The lines that are pictures: the painters draw them; a renderer of text writes the text form a
// picture line carries in its runs (the number line's «+ (−3) − [2] +»), or nothing.
inline bool IsPicture(LineRole role) {
    return role == LineRole::Graph || role == LineRole::NumberLine || role == LineRole::Table;
}

// A table as the Horner scheme is written: rows of cells, the first row (the coefficients) and
// the first column (the root each row divides by) ruled off as headings; a row may be shorter
// than the first.
struct Table {
    std::vector<std::vector<Runs>> rows;
    bool operator==(const Table&) const = default;
};

struct Line {
    LineRole role = LineRole::Step;
    Runs runs;
    // The Graph line's function: exact coefficients, the real roots and whatever else is marked
    // on it, for graph::ViewOf.
    std::optional<graph::Equation> graph = std::nullopt;
    // Or, for a system, its two curves and the points where they meet, for graph::SystemViewOf.
    std::optional<graph::SystemGraph> systemGraph = std::nullopt;
    // The NumberLine line's points, signs and hatching.
    std::optional<graph::NumberLine> numberLine = std::nullopt;
    // The Table line's cells.
    std::optional<Table> table = std::nullopt;

    friend bool operator==(const Line& x, const Line& y);
};

struct WorkedSolution {
    std::vector<Line> lines;
    // False when the numbers did not fit the exact arithmetic and the added lines fall back to
    // the sheet's decimals.
    bool exact = true;
};

}  // namespace morvela::writeup
