/*
 * Sorts one pupil line into a LineKind by trying each reader of a fixed table in order and keeping
 * the first that accepts. The readers only cut the text with ListItems and ChainLinks, take names
 * with NameOf and ask ValueOf or the equation reader whether a piece can be read at all. No value
 * is judged here. Each reader fills just the PupilLine fields of its own kind. Because the first
 * match wins, a line that fits several forms gets the earliest kind in the table. KnownLetters
 * decides which names count as roots and which letter a substitution may introduce.
 */
#include "line_reading.h"

#include <array>
#include <optional>

#include "value_expr.h"

namespace morvela::check {
namespace {

// The wavy sign that parts a named chain's exact links from the rounded value written after them.
constexpr std::string_view kApprox = "≈";
// A dash with a blank on each side, so a minus or a hyphen inside a number or a word never counts
// as the dash.
constexpr std::string_view kDash = " — ";

// substr clamps to the text's length, so a text shorter than the prefix compares unequal instead
// of throwing.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

// True when the text opens with any of the prefixes; an empty array gives false.
template <std::size_t N>
bool StartsWithAny(std::string_view text, const std::array<std::string_view, N>& prefixes) {
    for (std::string_view p : prefixes) {
        if (StartsWith(text, p)) {
            return true;
        }
    }
    return false;
}

// The text after the first colon, trimmed; none without one.
std::optional<std::string> AfterColon(std::string_view text) {
    // Only the first colon counts, so «Ответ: x: 2» keeps «x: 2».
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    return Trimmed(text.substr(colon + 1));
}

// Strips every trailing «.», «,» or «;» before trimming, so «x = 2;.» becomes «x = 2». A stop
// followed by a blank stays, because the loop ends at the blank.
std::string WithoutFinalStop(std::string text) {
    while (!text.empty() && (text.back() == '.' || text.back() == ',' || text.back() == ';')) {
        text.pop_back();
    }
    return Trimmed(text);
}

// «x₁ = a = b ≈ c» as a name and its links; none when the head is no name.
std::optional<NamedLinks> NamedChainOf(std::string_view text) {
    // Needs a head and at least one link. «x₁ = (5 − 1)/2 = 2 ≈ 2,00» splits into «x₁», «(5 −
    // 1)/2» and «2 ≈ 2,00». The head becomes the name «x1». Then «≈» is searched for in the last
    // link only, giving links «(5 − 1)/2», «2» and approximate «2,00».
    std::vector<std::string> links = ChainLinks(text);
    if (links.size() < 2) {
        return std::nullopt;
    }
    NamedLinks named;
    // An empty NameOf result is taken as a head that is no name, such as a sum or a number.
    named.name = NameOf(links.front());
    if (named.name.empty()) {
        return std::nullopt;
    }
    links.erase(links.begin());
    std::string& last = links.back();
    const std::size_t approx = last.find(kApprox);
    if (approx != std::string::npos) {
        // The text after «≈» is taken before the link itself is cut, because `last` still holds
        // the whole link here.
        named.approximate = Trimmed(std::string_view(last).substr(approx + kApprox.size()));
        last = Trimmed(std::string_view(last).substr(0, approx));
    }
    for (const std::string& link : links) {
        // Each link must be non-empty and at least readable by ValueOf with no letters given; a
        // link it cannot read rejects the whole chain.
        if (link.empty() || ValueOf(link, {}).status == ValueStatus::NotRead) {
            return std::nullopt;
        }
    }
    named.links = std::move(links);
    return named;
}

// Every item of the list a named chain whose name's letter passes `letterFits`.
template <class Fits>
std::optional<std::vector<NamedLinks>> NamedItems(std::string_view text, const Fits& letterFits) {
    // All or nothing: one item that is no named chain, or whose name fails the test, rejects the
    // whole list. An empty list is rejected too.
    std::vector<NamedLinks> items;
    for (const std::string& item : ListItems(text)) {
        auto named = NamedChainOf(item);
        if (!named || !letterFits(named->name)) {
            return std::nullopt;
        }
        items.push_back(std::move(*named));
    }
    if (items.empty()) {
        return std::nullopt;
    }
    return items;
}

// Compares only the name's first byte with the letters, so «x», «x1» and «x2» all count as roots
// of unknown «x». The empty check keeps an unset substitution letter from ever matching.
bool IsRootName(const std::string& name, const KnownLetters& letters) {
    const std::string letter = name.substr(0, 1);
    return letter == letters.unknown ||
           (!letters.substitution.empty() && letter == letters.substitution);
}

// Accepts three casings of the word. Without a colon the body is empty rather than the whole line.
bool TryAnswer(std::string_view text, const KnownLetters&, PupilLine& line) {
    if (!StartsWithAny(text, std::array<std::string_view, 3>{"Ответ", "ответ", "ОТВЕТ"})) {
        return false;
    }
    line.body = WithoutFinalStop(AfterColon(text).value_or(""));
    return true;
}

// Only the capitalised abbreviation at the very start counts. The body is what follows the first
// colon, or empty without one.
bool TryDomain(std::string_view text, const KnownLetters&, PupilLine& line) {
    if (!StartsWith(text, "ОДЗ")) {
        return false;
    }
    line.body = WithoutFinalStop(AfterColon(text).value_or(""));
    return true;
}

// At most one lead word is removed, the first in list order that matches. «Замена: » is listed
// before «Замена », so the colon goes with the word. A line with no lead word is still tried as it
// stands.
bool TrySubstitution(std::string_view text, const KnownLetters& letters, PupilLine& line) {
    std::string_view rest = text;
    for (std::string_view word :
         {"Пусть ", "пусть ", "Замена: ", "Замена ", "Обозначим ", "Введём замену "}) {
        if (StartsWith(rest, word)) {
            rest.remove_prefix(word.size());
            break;
        }
    }
    // «x² = t, t ≥ 0»: the condition after the comma is the letter's, not the substitution.
    const std::vector<std::string> items = ListItems(WithoutFinalStop(std::string(rest)));
    if (items.empty()) {
        return false;
    }
    // The first item must be exactly one «=» between two sides; «t = x² = y» is refused.
    const std::vector<std::string> sides = ChainLinks(items.front());
    if (sides.size() != 2) {
        return false;
    }
    // The right side is tried as the new letter first, so «x² = t» and «t = x²» both work. The
    // letter must be one byte and differ from the unknown and from the current substitution
    // letter.
    for (int letterSide : {1, 0}) {
        const std::string name = NameOf(sides[static_cast<std::size_t>(letterSide)]);
        if (name.size() != 1 || name == letters.unknown || name == letters.substitution) {
            continue;
        }
        const std::string& other = sides[static_cast<std::size_t>(1 - letterSide)];
        // The other side must read with the task's unknown and contain it on its left, so «t = 5»
        // introduces nothing.
        auto read = equation::ReadEquation(other);
        if (auto* reading = std::get_if<equation::Reading>(&read);
            reading != nullptr && reading->unknown == letters.unknown &&
            equation::ContainsUnknown(reading->equation.left)) {
            line.substitutionLetter = name;
            line.substitutionText = other;
            if (items.size() > 1) {
                line.body = items[1];  // «t ≥ 0»
            }
            line.readings.push_back(std::move(*reading));
            return true;
        }
    }
    return false;
}

// «не удовлетворяет» also contains «удовлетворяет», so both flags can be true. Only `rejected` is
// stored, so rejection wins.
bool TryRootVerdict(std::string_view text, const KnownLetters& letters, PupilLine& line) {
    const bool rejected = Contains(text, "не удовлетвор") || Contains(text, "не входит") ||
                          Contains(text, "посторонн") || Contains(text, "не подходит") ||
                          Contains(text, "не является");
    const bool kept = Contains(text, "удовлетворяет") || Contains(text, "входит в ОДЗ") ||
                      Contains(text, "подходит");
    if (!rejected && !kept) {
        return false;
    }
    // The items end at the first dash. Failing that they end at « не », then at « входит». «x = −1
    // — посторонний корень» keeps «x = −1». A line with none of the three is refused even when its
    // words matched.
    std::size_t cut = text.find(kDash);
    if (cut == std::string_view::npos) {
        cut = text.find(" не ");
    }
    if (cut == std::string_view::npos) {
        cut = text.find(" входит");
    }
    if (cut == std::string_view::npos) {
        return false;
    }
    // Every item before the cut must be a named chain whose letter is the unknown or the
    // substitution letter.
    auto items = NamedItems(text.substr(0, cut),
                            [&](const std::string& name) { return IsRootName(name, letters); });
    if (!items) {
        return false;
    }
    line.items = std::move(*items);
    line.rejected = rejected;
    // «… не удовлетворяет условию t ≥ 0»: the condition, to be judged with the substitution.
    constexpr std::string_view kCondition = "условию ";
    if (const std::size_t at = text.find(kCondition); at != std::string_view::npos) {
        line.body = WithoutFinalStop(std::string(text.substr(at + kCondition.size())));
    }
    return true;
}

bool TryDiscriminantSign(std::string_view text, const KnownLetters&, PupilLine& line) {
    std::string_view rest = text;
    std::string name;
    // «D₁» is tried before «D», because «D» is its prefix and would otherwise leave «₁» in the
    // rest. The name is keyed «D1» as NameOf does.
    if (StartsWith(rest, "D₁")) {
        name = "D1";
        rest.remove_prefix(std::string_view("D₁").size());
    } else if (StartsWith(rest, "D")) {
        name = "D";
        rest.remove_prefix(1);
    } else {
        return false;
    }
    // Drops the blanks before the sign; when the rest is all blanks it becomes empty.
    rest = rest.substr(rest.find_first_not_of(' ') == std::string_view::npos
                           ? rest.size()
                           : rest.find_first_not_of(' '));
    struct SignForm {
        std::string_view text;
        equation::Relation relation;
    };
    static constexpr std::array kSigns{
        SignForm{"≥", equation::Relation::GreaterOrEqual},
        SignForm{"≤", equation::Relation::LessOrEqual},
        SignForm{">", equation::Relation::Greater},
        SignForm{"<", equation::Relation::Less},
        SignForm{"=", equation::Relation::Equal},
    };
    for (const SignForm& form : kSigns) {
        if (StartsWith(rest, form.text)) {
            std::string_view after = rest.substr(form.text.size());
            // A claim with no comma after the number is refused. The root count is read only from
            // the text after the comma.
            const std::size_t comma = after.find(',');
            if (comma == std::string_view::npos) {
                return false;
            }
            // «D > 0, …»; a number other than 0 is kept, to be judged.
            line.body = Trimmed(after.substr(0, comma));
            // The number must work out with no letters. The scratch line already holds the body,
            // but ReadPupilLine discards a line whose reader fails.
            if (ValueOf(line.body, {}).status != ValueStatus::Worked) {
                return false;
            }
            after.remove_prefix(comma);
            line.sign = form.relation;
            // Records the discriminant's name with no links; the sign and the number sit in `sign`
            // and `body`.
            line.items.push_back(NamedLinks{name, {}, {}});
            // Checked in this order, and the first phrase found decides; with none the count stays
            // −1. «D < 0, корней нет» gives 0.
            if (Contains(after, "два") || Contains(after, "2 корня")) {
                line.claimedRootCount = 2;
            } else if (Contains(after, "один") || Contains(after, "1 корень")) {
                line.claimedRootCount = 1;
            } else if (Contains(after, "нет") || Contains(after, "не имеет")) {
                line.claimedRootCount = 0;
            }
            return true;
        }
    }
    return false;
}

// Takes only names «a», «b», «c» and «k». A lone «k = −2» ends up here, because this rule comes
// before TryNamedChain, which accepts only D and D₁.
bool TryCoefficients(std::string_view text, const KnownLetters&, PupilLine& line) {
    auto items = NamedItems(WithoutFinalStop(std::string(text)), [](const std::string& name) {
        return name == "a" || name == "b" || name == "c" || name == "k";
    });
    if (!items) {
        return false;
    }
    line.items = std::move(*items);
    return true;
}

bool TryVieta(std::string_view text, const KnownLetters& letters, PupilLine& line) {
    std::vector<NamedLinks> items;
    for (const std::string& item : ListItems(WithoutFinalStop(std::string(text)))) {
        std::vector<std::string> links = ChainLinks(item);
        if (links.size() < 2) {
            return false;
        }
        // A head that is a name belongs to the other readers; a Vieta head is an expression in the
        // roots.
        const std::string head = NameOf(links.front());  // never a name: a sum or a product
        if (!head.empty()) {
            return false;
        }
        // The roots are given the test values 1 and 2, so a sum works out to 3 and a product to 2.
        // «x₁ + x₂ = 5» becomes «sum» with link «5», and «x₁ · x₂ = 6» becomes «product».
        Letters roots;
        roots[letters.unknown + "1"] = Rational(1);
        roots[letters.unknown + "2"] = Rational(2);
        if (!letters.substitution.empty()) {
            roots[letters.substitution + "1"] = Rational(1);
            roots[letters.substitution + "2"] = Rational(2);
        }
        const ExprValue value = ValueOf(links.front(), roots);
        // The head must have used a letter; a plain «3 = 3» is no Vieta claim.
        if (value.status != ValueStatus::Worked || !value.letters) {
            return false;
        }
        if (value.values.front() == Rational(3)) {
            links.front() = "sum";
        } else if (value.values.front() == Rational(2)) {
            links.front() = "product";
        } else {
            return false;
        }
        NamedLinks named;
        named.name = links.front();
        named.links.assign(links.begin() + 1, links.end());
        items.push_back(std::move(named));
    }
    if (items.empty()) {
        return false;
    }
    line.items = std::move(items);
    return true;
}

// Only the discriminant chains are accepted; other named chains are left to the later readers.
bool TryNamedChain(std::string_view text, const KnownLetters&, PupilLine& line) {
    auto named = NamedChainOf(WithoutFinalStop(std::string(text)));
    if (!named || (named->name != "D" && named->name != "D1")) {
        return false;
    }
    line.items.push_back(std::move(*named));
    return true;
}

// Same test as a verdict's items but on the whole line, e.g. «x₁ = 2, x₂ = 3». It runs after
// Coefficients, so «a = …» never reaches it.
bool TryRoots(std::string_view text, const KnownLetters& letters, PupilLine& line) {
    auto items = NamedItems(WithoutFinalStop(std::string(text)),
                            [&](const std::string& name) { return IsRootName(name, letters); });
    if (!items) {
        return false;
    }
    line.items = std::move(*items);
    return true;
}

// The equations of «… или …», every one read, all in one letter.
bool ReadRelations(std::string_view text, PupilLine& line) {
    std::vector<equation::Reading> readings;
    std::string_view rest = text;
    while (true) {
        const std::size_t orAt = rest.find(" или ");
        // On the last piece `orAt` is npos, and substr then takes the whole rest.
        const std::string piece = Trimmed(rest.substr(0, orAt));
        auto read = equation::ReadEquation(piece);
        auto* reading = std::get_if<equation::Reading>(&read);
        if (reading == nullptr || !reading->equation.equalsWritten ||
            (!readings.empty() && readings.front().unknown != reading->unknown)) {
            return false;
        }
        readings.push_back(std::move(*reading));
        if (orAt == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(orAt + std::string_view(" или ").size());
    }
    line.readings = std::move(readings);
    return true;
}

// «(x − 3)² = 9 − 5 = 4»: the equation of the first and last links, the numbers between them kept
// to be checked as a chain; «x − 3 = ±2» as «x − 3 = −2 или x − 3 = 2».
std::string WithoutChain(const std::string& body, PupilLine& line) {
    // A chain collapses only with three or more links, no « или », and every link after the first
    // a plain number. For «(x − 3)² = 9 − 5 = 4» the item gets links «9 − 5», «4» and the equation
    // becomes «(x − 3)² = 4». If any link has a letter the body comes back unchanged, with no ±
    // split.
    std::vector<std::string> links = ChainLinks(body);
    std::string equation = body;
    if (links.size() >= 3 && !Contains(body, " или ")) {
        for (std::size_t i = 1; i < links.size(); ++i) {
            if (ValueOf(links[i], {}).status != ValueStatus::Worked) {
                return body;
            }
        }
        line.items.push_back(NamedLinks{"", {links.begin() + 1, links.end()}, {}});
        equation = links.front() + " = " + links.back();
        links = {links.front(), links.back()};
    }
    constexpr std::string_view kPlusMinus = "±";
    // Splits only when the right side opens with «±» and has no second one. «x − 3 = ±2» gives «x
    // − 3 = −2 или x − 3 = 2», with a typographic minus.
    if (links.size() == 2 && links[1].starts_with(kPlusMinus) &&
        links[1].find(kPlusMinus, kPlusMinus.size()) == std::string::npos) {
        const std::string value = links[1].substr(kPlusMinus.size());
        return links[0] + " = −" + value + " или " + links[0] + " = " + value;
    }
    return equation;
}

bool TryRelation(std::string_view text, const KnownLetters&, PupilLine& line) {
    std::string body = WithoutFinalStop(std::string(text));
    // Words after a dash: «x² = −1 — корней нет».
    if (const std::size_t dash = body.find(kDash); dash != std::string::npos) {
        const std::string words = body.substr(dash);
        // Only these three phrases after the dash set the flag. The words are then dropped either
        // way, so the equation before the dash is still read.
        line.claimsNoRoots = Contains(words, "корней нет") || Contains(words, "нет корней") ||
                             Contains(words, "не имеет корней");
        body = Trimmed(std::string_view(body).substr(0, dash));
    }
    // Words before a colon: «Раскроем скобки: x² + 3x − x − 3 = 12».
    const std::size_t colon = body.rfind(": ");
    if (colon != std::string::npos && !Contains(std::string_view(body).substr(0, colon), "=")) {
        body = Trimmed(std::string_view(body).substr(colon + 2));
    }
    return ReadRelations(WithoutChain(body, line), line);
}

bool TryValueCheck(std::string_view text, const KnownLetters&, PupilLine& line) {
    // Only lines opening with «При» or «при» and holding a colon count.
    if (!StartsWith(text, "При ") && !StartsWith(text, "при ")) {
        return false;
    }
    const auto after = AfterColon(text);
    if (!after) {
        return false;
    }
    std::vector<std::string> links = ChainLinks(WithoutFinalStop(*after));
    if (links.size() < 2) {
        return false;
    }
    // Every link, the first included, must work out to a number with no letters; the unnamed item
    // then keeps all of them as one chain to check.
    for (const std::string& link : links) {
        const ExprValue value = ValueOf(link, {});
        if (value.status != ValueStatus::Worked || value.letters) {
            return false;
        }
    }
    line.items.push_back(NamedLinks{"", std::move(links), {}});
    return true;
}

// One table row: the kind to stamp on the line and the reader that recognises it.
struct LineRule {
    LineKind kind;
    bool (*read)(std::string_view, const KnownLetters&, PupilLine&);
};

// The order is the precedence. For example, Coefficients comes before NamedChain and Roots, and
// Relation comes last as the widest reader.
constexpr std::array kLineRules{
    LineRule{LineKind::Answer, TryAnswer},
    LineRule{LineKind::Domain, TryDomain},
    LineRule{LineKind::RootVerdict, TryRootVerdict},
    LineRule{LineKind::Substitution, TrySubstitution},
    LineRule{LineKind::DiscriminantSign, TryDiscriminantSign},
    LineRule{LineKind::Coefficients, TryCoefficients},
    LineRule{LineKind::Vieta, TryVieta},
    LineRule{LineKind::NamedChain, TryNamedChain},
    LineRule{LineKind::Roots, TryRoots},
    LineRule{LineKind::ValueCheck, TryValueCheck},
    LineRule{LineKind::Relation, TryRelation},
};

}  // namespace

PupilLine ReadPupilLine(std::string_view text, const KnownLetters& letters) {
    // Trimmed once here, so no reader has to strip outer blanks.
    const std::string line = Trimmed(text);
    for (const LineRule& rule : kLineRules) {
        // A fresh line for each rule, so fields written by a reader that then fails never reach
        // the result.
        PupilLine read;
        if (rule.read(line, letters, read)) {
            read.kind = rule.kind;
            return read;
        }
    }
    // No reader accepted: the default line, of kind Words.
    return PupilLine{};
}

}  // namespace morvela::check
