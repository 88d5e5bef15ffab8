/*
 * Checks a pupil's chain of equalities link by link. Each link is worked out by ValueOf with the
 * given letters, and each worked link's values are compared as a set with the previous worked
 * link's. Only the first mismatch is reported, and a division by zero stops the check at once. The
 * shown approximation is then compared with the last worked values, first by count and then by
 * rounding to as many decimals as the pupil wrote. JudgeValueCheck marks a line wrong when any
 * reason came out.
 */
#include <charconv>
#include <cmath>

#include "judge_state.h"
#include "solver/check_texts.h"
#include "solver/texts.h"
#include "solver/writeup/numbers/surd.h"
#include "solver/writeup/render/school_print.h"

namespace morvela::check {
namespace {

using algebra::Polynomial;
using texts::Fill;

// The values are compared as sets, ignoring order and repeats: {1; −2} matches {−2; 1}.
bool SameValues(const std::vector<QuadValue>& a, const std::vector<QuadValue>& b) {
    const auto inside = [](const std::vector<QuadValue>& x, const std::vector<QuadValue>& y) {
        return std::all_of(x.begin(), x.end(), [&](const QuadValue& v) {
            return std::find(y.begin(), y.end(), v) != y.end();
        });
    };
    return inside(a, b) && inside(b, a);
}

std::string ValuesText(const std::vector<QuadValue>& values) {
    std::string out;
    for (const QuadValue& v : values) {
        out += (out.empty() ? "" : "; ") + ValueText(v);
    }
    return out;
}

// Decimal places of a shown approximation «3,24»: 2.
unsigned PlacesOf(std::string_view shown) {
    // A comma or a point counts as the separator. «3,24» has it at 1 of 4 characters, giving 2
    // places; with no separator the count is 0.
    const std::size_t comma = shown.find_first_of(",.");
    return comma == std::string_view::npos ? 0 : static_cast<unsigned>(shown.size() - comma - 1);
}

std::string Rounded(const QuadValue& v, unsigned places) {
    // p + q·√m is computed in long double, with m passed through double first.
    const long double value =
        writeup::LongDoubleOf(v.p) +
        writeup::LongDoubleOf(v.q) * std::sqrt(static_cast<long double>(v.m.convert_to<double>()));
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                   std::chars_format::fixed, static_cast<int>(places))
                         .ptr;
    std::string text(buffer, end);
    std::string out;
    // The output follows school print: a decimal comma, and writeup::kMinusSign in place of '-'.
    for (char c : text) {
        if (c == '.') {
            out += ',';
        } else if (c == '-') {
            out += writeup::kMinusSign;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

ChainValues WorkChain(const NamedLinks& named, const Letters& letters) {
    ChainValues chain;
    chain.worked = true;
    std::optional<std::vector<QuadValue>> previous;
    std::string previousLink;
    for (const std::string& link : named.links) {
        const ExprValue value = ValueOf(link, letters);
        // No later link is examined after this.
        if (value.status == ValueStatus::DivisionByZero) {
            chain.reasons.push_back(Fill(texts::kDivisionByZero, {link}));
            chain.worked = false;
            return chain;
        }
        // Clearing previous keeps the next worked link from being compared across the failed one.
        if (value.status != ValueStatus::Worked) {
            chain.worked = false;
            previous.reset();
            continue;
        }
        if (!chain.firstDenominator && value.denominator) {
            chain.firstDenominator = value.denominator;
        }
        // The empty-reasons test keeps the report to the first wrong link, and the report gives
        // the values of the link before it.
        if (previous && !SameValues(*previous, value.values) && chain.reasons.empty()) {
            chain.reasons.push_back(
                Fill(texts::kLinkWrong, {previousLink + " = " + link, ValuesText(*previous)}));
        }
        previous = value.values;
        previousLink = link;
        chain.values = value.values;
    }
    // The chain counts as worked when any link gave values, even if others failed.
    chain.worked = chain.worked || !chain.values.empty();
    const ExprValue shown = ValueOf(named.approximate, {});
    // When the counts differ, the values are reported as whole lists.
    if (!named.approximate.empty() && chain.reasons.empty() &&
        shown.status == ValueStatus::Worked && shown.values.size() != chain.values.size() &&
        !chain.values.empty()) {
        chain.reasons.push_back(
            Fill(texts::kApproximationWrong, {ValuesText(chain.values), ValuesText(shown.values)}));
    }
    if (!named.approximate.empty() && chain.reasons.empty() &&
        shown.status == ValueStatus::Worked && shown.values.size() == chain.values.size()) {
        const unsigned places = PlacesOf(named.approximate);
        for (std::size_t i = 0; i < shown.values.size(); ++i) {
            const QuadValue& v = chain.values[i];
            // Values are paired by position, and only rational shown values are checked. The first
            // that fails is reported with the value rounded at the shown places.
            if (shown.values[i].IsRational() && !RoundsTo(v, shown.values[i].p, places)) {
                chain.reasons.push_back(
                    Fill(texts::kApproximationWrong, {ValueText(v), Rounded(v, places)}));
                break;
            }
        }
    }
    return chain;
}

Judged JudgeValueCheck(const PupilLine& line) {
    // Only the first item is checked, with no letters. A chain that could not be worked but gave
    // no reason is still marked right.
    const ChainValues chain = WorkChain(line.items.front(), {});
    if (!chain.reasons.empty()) {
        return Judged{Mark::Wrong, chain.reasons};
    }
    return Judged{Mark::Right, {}};
}

}  // namespace morvela::check
