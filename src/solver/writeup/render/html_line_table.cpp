#include "solver/writeup/render/html_line_table.h"

#include <vector>

#include "solver/writeup/render/plain_text.h"

namespace morvela::writeup {
namespace {

constexpr std::string_view kBar = "1px solid black";
constexpr std::string_view kNoBreakSpace = "\u00A0";
constexpr std::string_view kRadicalSign = "\u221A";
constexpr std::string_view kLineGap = "4px";

// Where a piece sits: on the line itself, or in the upper or lower storey of a fraction.
enum class Storey { Line, Numerator, Denominator };
enum class Align { Left, Centre, Right };

struct Cell {
    std::string html;  // the content, escaped
    Storey storey = Storey::Line;
    bool radicalBar = false;  // under a radical: the bar runs along the cell's top
    Align align = Align::Left;
    int span = 1;         // columns: a fraction's part that is one piece over several
    bool nested = false;  // html is a table of its own
};

using Cells = std::vector<Cell>;

bool RunsOverTwoStoreys(const Runs& runs) {
    for (const Run& run : runs) {
        if (run.kind == Run::Kind::Fraction ||
            (run.kind == Run::Kind::Radical && RunsOverTwoStoreys(run.upper))) {
            return true;
        }
    }
    return false;
}

// A piece of text as a cell's content. Word processors collapse blanks and drop them at the
// start of a cell, so the sheet's blanks (" = ", the two before a positive decimal) are written
// as no-break spaces wherever HTML would lose them, all but a last one.
// Writer sizes a column from glyph widths rounded to whole screen pixels, which comes out up to a
// third of a point per character short of the printed text, and then wraps the text onto a second
// row, breaking a number in the middle if it must. A last blank is counted in the column's width
// but may hang past the cell's edge, which gives the text back the room it lacks; so a piece ends
// with an ordinary space (hanging: added when the text has none), unless something touches it.
// lead: a blank before the text, so that a fraction's bar reaches past its first piece as far as
// the hanging blank takes it past its last.
std::string CellText(std::string_view text, bool lead, bool hanging) {
    std::size_t end = text.find_last_not_of(' ') + 1;
    std::string out(lead ? kNoBreakSpace : "");
    for (std::size_t i = 0; i < end; ++i) {
        bool kept = text[i] != ' ' || (i > 0 && text[i - 1] != ' ');
        out += kept ? EscapedHtml(text.substr(i, 1)) : std::string(kNoBreakSpace);
    }
    std::size_t trailing = text.size() - end;
    for (std::size_t i = hanging && trailing > 0 ? 1 : 0; i < trailing; ++i) {
        out += kNoBreakSpace;
    }
    return hanging ? out + " " : out;
}

// A fraction's part or a radicand without the blanks around it: they are not seen on the sheet.
Runs Trimmed(Runs runs) {
    if (!runs.empty() && runs.front().kind == Run::Kind::Text) {
        std::string& text = runs.front().text;
        text.erase(0, text.find_first_not_of(' '));
    }
    if (!runs.empty() && runs.back().kind == Run::Kind::Text) {
        std::string& text = runs.back().text;
        text.erase(text.find_last_not_of(' ') + 1);
    }
    return runs;
}

// What a run of pieces is: the line's own, a fraction's numerator or denominator, a radicand.
enum class Part { Line, Fraction, Radicand };

class Grid {
  public:
    Grid(bool twoStoreys, std::string_view cellStyle)
        : twoStoreys_(twoStoreys), cellStyle_(cellStyle) {}

    void Place(const Runs& runs, Storey storey, Part part, bool radicalBar);
    const Cells& cells() const { return cells_; }

  private:
    void PlaceText(std::string_view text, Storey storey, Part part, bool radicalBar, bool first,
                   bool last);
    void PlaceFraction(const Run& run, bool radicalBar);
    void PlaceRadical(const Run& run, Storey storey, bool lead, bool radicalBar);

    bool twoStoreys_;
    std::string_view cellStyle_;
    Cells cells_;
};

// Neighbouring text runs share a cell. A fraction inside a fraction, or a radical over a fraction
// there, would need a table inside a cell, which Writer lays out apart from the row around it; it
// is written on one line as the plain text has it, "1/2" or "√(5/3)", and joins the text.
void Grid::Place(const Runs& runs, Storey storey, Part part, bool radicalBar) {
    const std::size_t start = cells_.size();
    std::string text;
    auto flush = [&](bool last) {
        if (!text.empty()) {
            PlaceText(text, storey, part, radicalBar, cells_.size() == start, last);
            text.clear();
        }
    };
    for (const Run& run : runs) {
        bool tall = run.kind == Run::Kind::Fraction ||
                    (run.kind == Run::Kind::Radical && RunsOverTwoStoreys(run.upper));
        if (run.kind == Run::Kind::Text || (tall && storey != Storey::Line)) {
            text += run.kind == Run::Kind::Text ? run.text : LinearText({run});
            continue;
        }
        flush(false);
        if (run.kind == Run::Kind::Radical) {
            PlaceRadical(run, storey, part == Part::Fraction && cells_.size() == start, radicalBar);
        } else {
            PlaceFraction(run, radicalBar);
        }
    }
    flush(true);
}

// The word that a radical sign or a fraction touches on its right takes a cell of its own, set
// against that cell's right edge, without the hanging blank that would part it from what it
// touches. It is a sign or a number's few digits, short enough to fit the point Writer gives every
// column beyond the glyphs' widths.
void Grid::PlaceText(std::string_view text, Storey storey, Part part, bool radicalBar, bool first,
                     bool last) {
    Align open = part == Part::Fraction ? Align::Centre : Align::Left;
    bool lead = part == Part::Fraction && first;
    auto add = [&](std::string_view piece, Align align, bool hanging) {
        cells_.push_back({CellText(piece, lead, hanging), storey, radicalBar, align});
        lead = false;
    };
    std::size_t cut = text.find_last_of(' ') + 1;  // 0 when there is no blank
    if (last || cut == text.size()) {
        add(text, open, true);
        return;
    }
    if (cut > 0) {
        add(text.substr(0, cut), open, true);
    }
    add(text.substr(cut), Align::Right, false);
}

// The numerator's pieces over the denominator's; the part that is one piece spans the other's
// columns. When both have several pieces the denominator is written on one line as one piece.
void Grid::PlaceFraction(const Run& run, bool radicalBar) {
    Grid upper(true, cellStyle_);
    upper.Place(Trimmed(run.upper), Storey::Numerator, Part::Fraction, radicalBar);
    Grid lower(true, cellStyle_);
    lower.Place(Trimmed(run.lower), Storey::Denominator, Part::Fraction, false);
    Cells numerator = std::move(upper.cells_);
    Cells denominator = std::move(lower.cells_);
    if (numerator.empty()) {
        numerator.push_back({"", Storey::Numerator, radicalBar});
    }
    if (denominator.empty()) {
        denominator.push_back({"", Storey::Denominator});
    }
    if (numerator.size() > 1 && denominator.size() > 1) {
        denominator = {{CellText(LinearText(Trimmed(run.lower)), true, true), Storey::Denominator,
                        false, Align::Centre}};
    }
    if (numerator.size() == 1) {
        numerator.front().span = static_cast<int>(denominator.size());
    } else {
        denominator.front().span = static_cast<int>(numerator.size());
    }
    cells_.insert(cells_.end(), numerator.begin(), numerator.end());
    cells_.insert(cells_.end(), denominator.begin(), denominator.end());
}

// The sign, then the radicand's pieces under the bar. Over a fraction (on the line itself) the bar
// runs along the top of the numerator. A radical that needs one row beside a fraction is a
// one-row table in a cell of its own, over both rows, which Writer keeps on the line.
void Grid::PlaceRadical(const Run& run, Storey storey, bool lead, bool radicalBar) {
    if (storey == Storey::Line && twoStoreys_ && !RunsOverTwoStoreys(run.upper)) {
        cells_.push_back(
            {LineTableHtml({run}, cellStyle_), storey, radicalBar, Align::Left, 1, true});
        return;
    }
    std::string sign = std::string(lead ? kNoBreakSpace : "") + std::string(kRadicalSign);
    cells_.push_back({sign, storey, radicalBar, lead ? Align::Right : Align::Left});
    Place(Trimmed(run.upper), storey, Part::Radicand, true);
}

std::string Style(const Cell& cell, std::string_view cellStyle) {
    // white-space:pre keeps the blanks at a cell's edges in Qt's renderer; word processors
    // ignore it.
    std::string style = "padding:0;white-space:pre;";
    if (cell.radicalBar) {
        style += "border-top:" + std::string(kBar) + ";";
    }
    if (cell.storey == Storey::Numerator) {
        style += "border-bottom:" + std::string(kBar) + ";";
    }
    if (cell.align != Align::Left) {
        style += cell.align == Align::Centre ? "text-align:center;" : "text-align:right;";
    }
    return style + std::string(cellStyle);
}

// Writer sets consecutive tables flush, one line's bars against the last one's descenders, and
// ignores the cells' padding. The room between lines is a margin under the text of every cell but
// the numerators, which sit on the bar: the same margin under the text beside a fraction as under
// its denominator keeps that text centred on the bar.
std::string CellHtml(const Cell& cell, bool twoStoreys, std::string_view cellStyle) {
    std::string valign = cell.storey == Storey::Numerator     ? "bottom"
                         : cell.storey == Storey::Denominator ? "top"
                                                              : "middle";
    std::string html = "<td";
    if (cell.storey == Storey::Line && twoStoreys) {
        html += " rowspan=\"2\"";
    }
    if (cell.span > 1) {
        html += " colspan=\"" + std::to_string(cell.span) + "\"";
    }
    if (cell.align != Align::Left) {
        html += cell.align == Align::Centre ? " align=\"center\"" : " align=\"right\"";
    }
    html += " valign=\"" + valign + "\" nowrap=\"nowrap\" style=\"" + Style(cell, cellStyle) +
            "vertical-align:" + valign + "\">";
    if (cell.storey == Storey::Numerator || cell.nested) {
        return html + cell.html + "</td>";
    }
    return html + "<p style=\"margin:0 0 " + std::string(kLineGap) + " 0\">" + cell.html +
           "</p></td>";
}

}  // namespace

std::string EscapedHtml(std::string_view text) {
    std::string out;
    for (char ch : text) {
        switch (ch) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += ch;
        }
    }
    return out;
}

std::string LineTableHtml(const Runs& runs, std::string_view cellStyle) {
    bool twoStoreys = RunsOverTwoStoreys(runs);
    Grid grid(twoStoreys, cellStyle);
    grid.Place(runs, Storey::Line, Part::Line, false);
    std::string upper;
    std::string lower;
    for (const Cell& cell : grid.cells()) {
        (cell.storey == Storey::Denominator ? lower : upper) +=
            CellHtml(cell, twoStoreys, cellStyle);
    }
    std::string html =
        "<table cellspacing=\"0\" cellpadding=\"0\" style=\"border-collapse:collapse\"><tr>" +
        upper + "</tr>";
    if (twoStoreys) {
        html += "<tr>" + lower + "</tr>";
    }
    return html + "</table>";
}

}  // namespace morvela::writeup
