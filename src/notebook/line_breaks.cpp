#include "notebook/line_breaks.h"

#include <array>
#include <optional>
#include <string_view>

namespace morvela::ui {

using writeup::Run;
using writeup::Runs;

namespace {

// The signs a line is carried over at, each written between spaces: an inequality's as an
// equation's «=».
constexpr std::array<std::string_view, 9> kSigns = {"=", "+", "\u2212", "\u00B7", "-",
                                                    "<", ">", "\u2264", "\u2265"};

// A place in the runs: a run, and a byte within it when it is text.
struct Place {
    std::size_t run = 0;
    std::size_t byte = 0;
};

struct Break {
    enum class Kind { Sign, Space, SignInBrackets };
    Kind kind;
    Place at;               // the sign's first byte, or the space
    std::string_view sign;  // empty for a space
};

std::vector<Break> Breaks(const Runs& runs) {
    std::vector<Break> breaks;
    int depth = 0;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        if (runs[r].kind != Run::Kind::Text) {
            continue;
        }
        const std::string_view text = runs[r].text;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char ch = text[i];
            if (ch == '(' || ch == '[') {
                ++depth;
            } else if ((ch == ')' || ch == ']') && depth > 0) {
                --depth;
            }
            if (ch != ' ') {
                continue;
            }
            bool signed_ = false;
            for (std::string_view sign : kSigns) {
                if (text.substr(i + 1, sign.size()) == sign &&
                    text.substr(i + 1 + sign.size(), 1) == " ") {
                    breaks.push_back({depth == 0 ? Break::Kind::Sign : Break::Kind::SignInBrackets,
                                      {r, i + 1},
                                      sign});
                    i += sign.size() + 1;  // on the space after the sign
                    signed_ = true;
                    break;
                }
            }
            if (!signed_ && depth == 0) {
                breaks.push_back({Break::Kind::Space, {r, i}, {}});
            }
        }
    }
    return breaks;
}

bool Before(Place a, Place b) {
    return a.run != b.run ? a.run < b.run : a.byte < b.byte;
}

// The runs from `from` up to `to` (to.run == runs.size(): to the end), text cut at the bytes.
Runs Slice(const Runs& runs, Place from, Place to) {
    Runs slice;
    for (std::size_t r = from.run; r < runs.size() && r <= to.run; ++r) {
        if (runs[r].kind != Run::Kind::Text) {
            if (r < to.run) {
                slice.push_back(runs[r]);
            }
            continue;
        }
        const std::size_t begin = r == from.run ? from.byte : 0;
        const std::size_t end = r == to.run ? to.byte : runs[r].text.size();
        if (end > begin) {
            writeup::Append(slice, Runs{writeup::TextRun(runs[r].text.substr(begin, end - begin))});
        }
    }
    return slice;
}

// Where a row broken at b ends, and where the next row's own runs start.
Place RowEnd(const Break& b) {
    return {b.at.run, b.at.byte + b.sign.size()};
}
Place NextStart(const Break& b) {
    return {b.at.run, b.at.byte + (b.sign.empty() ? 1 : b.sign.size() + 1)};
}

}  // namespace

std::vector<BrokenRow> BreakIntoRows(const Runs& runs, double fullWidth, double indent,
                                     const std::function<double(const Runs&)>& measure) {
    if (measure(runs) <= fullWidth) {
        return {{runs, false}};
    }
    const std::vector<Break> breaks = Breaks(runs);
    const Place end{runs.size(), 0};
    std::vector<BrokenRow> rows;
    Place start;
    std::string_view carried;  // the sign the row starts with
    for (;;) {
        const double width = carried.empty() ? fullWidth : fullWidth - indent;
        auto row = [&](Place to) {
            Runs part =
                carried.empty() ? Runs{} : Runs{writeup::TextRun(std::string(carried) + " ")};
            writeup::Append(part, Slice(runs, start, to));
            return part;
        };
        Runs rest = row(end);
        if (measure(rest) <= width) {
            rows.push_back({std::move(rest), !carried.empty()});
            return rows;
        }
        // The rightmost break of each kind that still fits; the first break at all, should none.
        std::optional<Break> sign, space, inBrackets, first;
        double signWidth = 0;
        for (const Break& b : breaks) {
            if (!Before(start, b.at)) {
                continue;
            }
            if (!first) {
                first = b;
            }
            const double w = measure(row(RowEnd(b)));
            if (w > width) {
                break;
            }
            switch (b.kind) {
                case Break::Kind::Sign:
                    sign = b;
                    signWidth = w;
                    break;
                case Break::Kind::Space:
                    space = b;
                    break;
                case Break::Kind::SignInBrackets:
                    inBrackets = b;
                    break;
            }
        }
        // A break between terms unless it leaves the row less than half full and a break
        // between words goes farther.
        std::optional<Break> chosen = sign;
        if (space && (!sign || (signWidth < width / 2 && Before(sign->at, space->at)))) {
            chosen = space;
        }
        if (!chosen) {
            chosen = inBrackets ? inBrackets : first;
        }
        if (!chosen) {
            rows.push_back({std::move(rest), !carried.empty()});
            return rows;
        }
        rows.push_back({row(RowEnd(*chosen)), !carried.empty()});
        start = NextStart(*chosen);
        carried = chosen->sign;
    }
}

}  // namespace morvela::ui
