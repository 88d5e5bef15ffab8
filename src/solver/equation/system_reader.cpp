#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "lexer.h"
#include "parser.h"
#include "read_failure.h"
#include "signs.h"
#include "solver/equation/system.h"
#include "solver/equation/utf8.h"
#include "solver/texts.h"
#include "system_expand.h"
#include "whole_text.h"

namespace morvela::equation {
namespace system_text {
namespace {

// What is put around a whole system: taken off, blanked in place so that offsets stay the text's.
struct SystemWrapper {
    std::string_view open;
    std::string_view close;
};

constexpr std::array kSystemWrappers{
    SystemWrapper{"$", "$"},
    SystemWrapper{"\\(", "\\)"},
    SystemWrapper{"\\[", "\\]"},
    SystemWrapper{"\\left\\{", "\\right."},
    SystemWrapper{"\\begin{cases}", "\\end{cases}"},
    SystemWrapper{"\\begin{array}", "\\end{array}"},
    SystemWrapper{"\\{", "\\}"},
};

struct Layout {
    std::string work;  // the text with its wrappers and TeX's «&» blanked, «\\» a «;»
    bool wrapped = false;
};

void Blank(std::string& work, std::size_t from, std::size_t length) {
    std::fill(work.begin() + static_cast<std::ptrdiff_t>(from),
              work.begin() + static_cast<std::ptrdiff_t>(from + length), ' ');
}

bool IsOpen(char c) {
    return c == '(' || c == '[' || c == '{';
}
bool IsClose(char c) {
    return c == ')' || c == ']' || c == '}';
}

// Where the bracket opened at `at` closes, or npos.
std::size_t Closing(std::string_view work, std::size_t at) {
    int depth = 0;
    for (std::size_t i = at; i < work.size(); ++i) {
        depth += IsOpen(work[i]) ? 1 : IsClose(work[i]) ? -1 : 0;
        if (depth == 0) {
            return i;
        }
    }
    return std::string_view::npos;
}

// Takes one wrapper off [from, to) of the work; false when there is none.
bool Unwrap(Layout& layout, std::size_t& from, std::size_t& to) {
    std::string& work = layout.work;
    while (from < to && IsBlank(DecodeAt(work, from).code)) {
        from += DecodeAt(work, from).length;
    }
    while (to > from && (work[to - 1] == ' ' || work[to - 1] == '\t' || work[to - 1] == '\n' ||
                         work[to - 1] == '\r')) {
        --to;
    }
    const std::string_view rest(work.data() + from, to - from);
    for (const SystemWrapper& w : kSystemWrappers) {
        if (rest.size() >= w.open.size() + w.close.size() && rest.starts_with(w.open) &&
            rest.ends_with(w.close)) {
            Blank(work, from, w.open.size());
            Blank(work, to - w.close.size(), w.close.size());
            from += w.open.size();
            to -= w.close.size();
            if (w.open == "\\begin{array}" && from < to && work[from] == '{') {
                // The columns: «{l}», «{rl}».
                const std::size_t columns = Closing(work, from);
                if (columns != std::string::npos && columns < to) {
                    Blank(work, from, columns + 1 - from);
                }
            }
            layout.wrapped = true;
            return true;
        }
    }
    // A brace before the equations, closed after them or left open as on paper.
    if (!rest.empty() && rest.front() == '{') {
        const std::size_t close = Closing(work, from);
        if (close == to - 1 || close == std::string::npos) {
            Blank(work, from, 1);
            if (close != std::string::npos) {
                Blank(work, close, 1);
            }
            layout.wrapped = true;
            return true;
        }
    }
    return false;
}

Layout LayoutOf(std::string_view text) {
    Layout layout{std::string(text)};
    std::size_t from = 0;
    std::size_t to = layout.work.size();
    while (Unwrap(layout, from, to)) {
    }
    std::string& work = layout.work;
    for (std::size_t i = 0; i < work.size(); ++i) {
        if (work[i] == '&') {
            work[i] = ' ';
        } else if (work[i] == '\\' && i + 1 < work.size() && work[i + 1] == '\\') {
            work[i] = ';';
            work[++i] = ' ';
        }
    }
    return layout;
}

bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

// The equations of the work: split at «;», line ends and commas that are no decimal commas,
// outside brackets; blank pieces dropped.
std::vector<Span> Pieces(std::string_view work) {
    std::vector<Span> pieces;
    const auto add = [&](std::size_t from, std::size_t to) {
        while (from < to && IsBlank(DecodeAt(work, from).code)) {
            from += DecodeAt(work, from).length;
        }
        while (to > from && (work[to - 1] == ' ' || work[to - 1] == '\t')) {
            --to;
        }
        if (from < to) {
            pieces.push_back({from, to - from});
        }
    };
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < work.size(); ++i) {
        const char c = work[i];
        depth += IsOpen(c) ? 1 : (IsClose(c) && depth > 0) ? -1 : 0;
        const bool decimal = c == ',' && i > 0 && IsAsciiDigit(work[i - 1]) &&
                             i + 1 < work.size() && IsAsciiDigit(work[i + 1]);
        // «\,» is TeX's thin space, not a separator («x^2\,+\,6x = 0»).
        const bool thinSpace =
            c == ',' && i > 0 && work[i - 1] == '\\' && !(i > 1 && work[i - 2] == '\\');
        if (depth == 0 &&
            (c == ';' || c == '\n' || c == '\r' || (c == ',' && !decimal && !thinSpace))) {
            add(start, i);
            start = i + 1;
        }
    }
    add(start, work.size());
    return pieces;
}

// One equation's text, lexed with two letters allowed.
struct LexedPiece {
    Span where;
    std::string_view text;
    Lexed lexed;
};

void Relabel(Node& n, const std::array<int, 2>& to) {
    if (n.kind == NodeKind::Unknown) {
        n.letter = to[static_cast<std::size_t>(n.letter)];
    }
    for (Node& operand : n.operands) {
        Relabel(operand, to);
    }
}

// The letters a piece uses: its first unknown, then its second.
std::vector<std::string> NamesIn(const Lexed& lexed) {
    const bool any = std::any_of(lexed.tokens.begin(), lexed.tokens.end(),
                                 [](const Token& t) { return t.kind == TokenKind::Letter; });
    std::vector<std::string> names;
    if (any) {
        names.push_back(lexed.unknown);
    }
    if (!lexed.second.empty()) {
        names.push_back(lexed.second);
    }
    return names;
}

std::vector<std::string> NamesIn(const std::vector<LexedPiece>& pieces) {
    std::vector<std::string> names;
    for (const LexedPiece& piece : pieces) {
        for (std::string& name : NamesIn(piece.lexed)) {
            if (std::find(names.begin(), names.end(), name) == names.end()) {
                names.push_back(std::move(name));
            }
        }
    }
    return names;
}

// The system's letters in order: x and y, or the two in the order of the alphabet.
std::array<std::string, 2> LettersOf(const std::vector<LexedPiece>& pieces) {
    std::vector<std::string> names = NamesIn(pieces);
    std::sort(names.begin(), names.end());
    if (names.size() > 2) {
        Fail(pieces.back().where, Fill(texts::kReadThreeUnknowns, {names[0], names[1], names[2]}));
    }
    if (names.size() < 2) {
        Fail(pieces.front().where,
             Fill(texts::kReadSystemOneUnknown, {names.empty() ? "x" : names[0]}));
    }
    return {names[0], names[1]};
}

// The factors with unknowns of a product as written, brackets off, a power's base once.
bool LowFactors(const Node& n) {
    if (n.kind == NodeKind::Group) {
        return LowFactors(n.operands[0]);
    }
    if (n.kind == NodeKind::Multiply) {
        return LowFactors(n.operands[0]) && LowFactors(n.operands[1]);
    }
    if (n.kind == NodeKind::Power) {
        return LowFactors(n.operands[0]);
    }
    return PolynomialOf(n).Degree() <= 2;
}

// «(x − 1)²(y + 1) = 0», «x(x − y)(x + y) = 0»: a product equal to zero whose factors are each
// of the second degree at most, which falls into systems a school solves.
bool ProductOfLowFactors(const Equation& e) {
    const auto zero = [](const Node& n) {
        return n.kind == NodeKind::Number && n.number.value == 0;
    };
    const Node* product = zero(e.right) ? &e.left : zero(e.left) ? &e.right : nullptr;
    while (product != nullptr && product->kind == NodeKind::Group) {
        product = &product->operands[0];
    }
    return product != nullptr && product->kind == NodeKind::Multiply && LowFactors(*product);
}

SystemEquation EquationOf(const LexedPiece& piece, const std::array<std::string, 2>& letters) {
    Parsed parsed = Parse(piece.text, piece.lexed);
    Equation& equation = parsed.equation;
    if (equation.relation != Relation::Equal) {
        Fail(parsed.relationSign,
             Fill(texts::kReadSystemInequality, {Quote(piece.text, {0, piece.text.size()})}));
    }
    const auto index = [&](const std::string& name) { return name == letters[0] ? 0 : 1; };
    Relabel(equation.left, {index(piece.lexed.unknown), index(piece.lexed.second)});
    Relabel(equation.right, {index(piece.lexed.unknown), index(piece.lexed.second)});
    const Fraction left = ExpandFraction(equation.left, piece.text);
    const Fraction right = ExpandFraction(equation.right, piece.text);
    Denominator common = CommonOf(left.denominator, right.denominator);
    Bivariate difference = TimesDenominator(left, common) - TimesDenominator(right, common);
    const Span whole{0, piece.text.size()};
    if (difference.Degree() < 1) {
        Fail(whole, Fill(texts::kReadSystemNoUnknown, {Quote(piece.text, whole)}));
    }
    if (difference.Degree() > 2 && !(common.empty() && ProductOfLowFactors(equation))) {
        Fail(whole, Fill(texts::kReadSystemDegree, {Quote(piece.text, whole)}));
    }
    std::vector<Bivariate> excluded = left.excluded;
    for (const Bivariate& factor : right.excluded) {
        if (std::find(excluded.begin(), excluded.end(), factor) == excluded.end()) {
            excluded.push_back(factor);
        }
    }
    return {std::move(equation), std::move(difference), piece.where, std::move(common),
            std::move(excluded)};
}

// A failure inside one equation, placed in the whole text.
ReadError InText(ReadError error, const Span& piece) {
    error.where.offset += piece.offset;
    return error;
}

std::optional<std::variant<SystemReading, ReadError>> Read(std::string_view text) {
    if (OffsetAfterChars(text, kMaxChars) < text.size() || FirstInvalidByte(text) < text.size()) {
        return std::nullopt;  // the one-equation reader says what is wrong with such a text
    }
    const Layout layout = LayoutOf(text);
    const std::string_view work = layout.work;
    const std::vector<Span> spans = Pieces(work);
    if (spans.size() < 2) {
        return std::nullopt;
    }
    std::vector<LexedPiece> pieces;
    std::optional<ReadError> failed;
    bool thirdLetter = false;
    for (const Span& span : spans) {
        const std::string_view piece = work.substr(span.offset, span.length);
        try {
            pieces.push_back({span, piece, Lex(piece, 2)});
        } catch (ReadFailure& failure) {
            thirdLetter = thirdLetter || failure.thirdLetter;
            if (!failed) {
                failed = InText(std::move(failure.error), span);
            }
        }
    }
    // A system has an equation with both unknowns (or its brace): pieces in one letter each are
    // the tasks of a homework list, «x² = 1; y² = 4».
    const bool bothLetters = std::any_of(
        pieces.begin(), pieces.end(), [](const LexedPiece& p) { return !p.lexed.second.empty(); });
    if (!bothLetters && !thirdLetter && !layout.wrapped) {
        return std::nullopt;
    }
    if (failed) {
        return std::move(*failed);
    }
    if (pieces.size() > 2) {
        return ReadError{std::string(texts::kReadSystemTooManyEquations), pieces[2].where};
    }
    SystemReading reading;
    try {
        reading.letters = LettersOf(pieces);
    } catch (ReadFailure& failure) {
        return std::move(failure.error);
    }
    for (std::size_t i = 0; i < 2; ++i) {
        try {
            reading.equations[i] = EquationOf(pieces[i], reading.letters);
        } catch (ReadFailure& failure) {
            return InText(std::move(failure.error), pieces[i].where);
        }
    }
    return reading;
}

}  // namespace
}  // namespace system_text

std::optional<std::variant<SystemReading, ReadError>> ReadSystem(std::string_view text) {
    return system_text::Read(text);
}

Bivariate PolynomialOf(const Node& node) {
    // Quotes of a failure, which cannot come for such a tree, point into the standard form.
    const std::string text = ExpressionText(node);
    try {
        Fraction fraction = ExpandFraction(node, text);
        return fraction.denominator.empty() ? std::move(fraction.numerator) : Bivariate();
    } catch (ReadFailure&) {
        return {};
    }
}

}  // namespace morvela::equation
