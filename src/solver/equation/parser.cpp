#include "parser.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <utility>

#include "read_failure.h"
#include "solver/equation/reader.h"
#include "solver/texts.h"
#include "whole_text.h"

namespace morvela::equation {
namespace {

// The exact value of a number token: «3,5» is 7/2.
BigRational DecimalValue(std::string_view written) {
    // Up to 18 digits at a time through a 64-bit integer.
    constexpr std::size_t kChunk = 18;
    BigInt digits = 0;
    unsigned fractionDigits = 0;
    bool inFraction = false;
    std::size_t i = 0;
    while (i < written.size()) {
        if (written[i] == '.' || written[i] == ',') {
            inFraction = true;
            ++i;
            continue;
        }
        std::size_t end = i;
        std::uint64_t scale = 1;
        while (end < written.size() && end - i < kChunk && written[end] != '.' &&
               written[end] != ',') {
            ++end;
            scale *= 10;
        }
        std::uint64_t chunk = 0;
        std::from_chars(written.data() + i, written.data() + end, chunk);
        digits = digits * scale + chunk;
        if (inFraction) {
            fractionDigits += static_cast<unsigned>(end - i);
        }
        i = end;
    }
    if (fractionDigits == 0) {
        return BigRational(digits);  // whole: no reduction needed
    }
    return BigRational(digits, PowerOfTen(fractionDigits));
}

// What the operand being read follows, for the message when it is missing.
struct After {
    const Token* sign = nullptr;  // nullptr: the start of a side or of brackets
    bool factor = false;          // a factor (after · or /, or a sign there), not a term
};

Node Leaf(NodeKind kind, Span span) {
    Node node;
    node.kind = kind;
    node.span = span;
    return node;
}

Node Unary(NodeKind kind, Node operand, Span span) {
    Node node = Leaf(kind, span);
    node.operands.push_back(std::move(operand));
    return node;
}

Node Binary(NodeKind kind, Node left, Node right) {
    Node node = Leaf(kind, Through(left.span, right.span));
    node.operands.reserve(2);
    node.operands.push_back(std::move(left));
    node.operands.push_back(std::move(right));
    return node;
}

// The bracket that closes `open`: ) for (, ] for [, } for {.
char Closer(std::string_view open) {
    return open == "(" ? ')' : open == "[" ? ']' : '}';
}

// A group that brackets are not needed around: its inside. A quotient's parts are bracketed only
// where the tree needs it (a sum or a signed numerator, a denominator that is more than a factor).
Node Unbracketed(Node group, bool keep) {
    return keep ? std::move(group) : std::move(group.operands[0]);
}

// The factor at the right end of a product chain: the 3 of «2 · 3».
const Node& LastFactor(const Node& node) {
    if (node.kind == NodeKind::Multiply || node.kind == NodeKind::Divide) {
        return node.operands[1];
    }
    return node;
}

class Parser {
  public:
    Parser(std::string_view text, const Lexed& lexed) : text_(text), tokens_(lexed.tokens) {}

    Parsed Run() {
        std::size_t equals = tokens_.size();
        for (std::size_t i = 0; i < tokens_.size(); ++i) {
            if (tokens_[i].kind != TokenKind::Relation) {
                continue;
            }
            if (equals < tokens_.size()) {
                const Token& first = tokens_[equals];
                const Span piece = Through(first.span, tokens_[i].span);
                const bool bothEqual =
                    first.relation == Relation::Equal && tokens_[i].relation == Relation::Equal;
                Fail(tokens_[i].span,
                     Fill(bothEqual ? texts::kReadTwoEquals : texts::kReadTwoRelations,
                          {Quote(text_, piece)}));
            }
            equals = i;
        }
        if (equals < tokens_.size()) {
            const Span sign = tokens_[equals].span;
            if (equals == 0) {
                const Span piece = Through(sign, tokens_.back().span);
                Fail(sign,
                     Fill(texts::kReadLeftSideEmpty, {Quote(text_, sign), Quote(text_, piece)}));
            }
            if (equals + 1 == tokens_.size()) {
                const Span piece = Through(tokens_.front().span, sign);
                Fail(sign, Fill(texts::kReadRightSideEmpty,
                                {Quote(text_, sign), QuoteEnd(text_, piece)}));
            }
        }
        parsed_.equation.left = Side(equals);
        if (equals < tokens_.size()) {
            parsed_.equation.relation = tokens_[equals].relation;
            parsed_.relationSign = tokens_[equals].span;
            ++at_;
            parsed_.equation.right = Side(tokens_.size());
        } else {
            Node zero = Leaf(NodeKind::Number, {text_.size(), 0});
            zero.number = {"0", BigRational(0)};
            parsed_.equation.right = std::move(zero);
            parsed_.equation.equalsWritten = false;
        }
        return std::move(parsed_);
    }

  private:
    bool At(TokenKind kind) const { return at_ < end_ && tokens_[at_].kind == kind; }
    bool AtSign() const { return At(TokenKind::Plus) || At(TokenKind::Minus); }
    const Token& Take() { return tokens_[at_++]; }

    Node Side(std::size_t end) {
        end_ = end;
        pieceStart_ = tokens_[at_].span.offset;
        Node side = Sum();
        if (at_ < end_) {
            // Sum() stops only at a bracket it did not open.
            ExtraCloser(tokens_[at_]);
        }
        return side;
    }

    Node Sum() {
        Node sum = Signed(After{});
        while (AtSign()) {
            const Token& sign = Take();
            Node term = Signed(After{&sign, false});
            sum = Binary(sign.kind == TokenKind::Plus ? NodeKind::Add : NodeKind::Subtract,
                         std::move(sum), std::move(term));
        }
        return sum;
    }

    // An operand with at most one sign of its own: a term of a sum, or a factor after · or /.
    Node Signed(After after) {
        if (!AtSign()) {
            return after.factor ? Power(after) : Product(after);
        }
        const Token& sign = Take();
        if (AtSign()) {
            const Span piece =
                Through(after.sign ? after.sign->span : sign.span, tokens_[at_].span);
            Fail(tokens_[at_].span, Fill(texts::kReadTooManySigns, {Quote(text_, piece)}));
        }
        const After inner{&sign, after.factor};
        Node operand = after.factor ? Power(inner) : Product(inner);
        if (sign.kind == TokenKind::Plus) {
            return operand;
        }
        const Span span = Through(sign.span, operand.span);
        return Unary(NodeKind::Negate, std::move(operand), span);
    }

    Node Product(After after) {
        Node product = Power(after);
        while (at_ < end_) {
            const Token& next = tokens_[at_];
            if (next.kind == TokenKind::Times || next.kind == TokenKind::Divide) {
                const Token& sign = Take();
                Node factor = Bracketed(Signed(After{&sign, true}));
                const bool divide = sign.kind == TokenKind::Divide;
                product = Binary(divide ? NodeKind::Divide : NodeKind::Multiply, std::move(product),
                                 std::move(factor));
            } else if (next.kind == TokenKind::Number) {
                const Node& left = LastFactor(product);
                Fail(next.span, Fill(texts::kReadNoOperator,
                                     {Quote(text_, left.span), Quote(text_, next.span)}));
            } else if (next.kind == TokenKind::Letter || next.kind == TokenKind::Open ||
                       next.kind == TokenKind::Frac || next.kind == TokenKind::Root) {
                const Node& left = LastFactor(product);
                // «1/2x» and «x^2x» may be meant otherwise; «x^2(x + 3)» is an ordinary product.
                if (product.kind == NodeKind::Divide ||
                    (left.kind == NodeKind::Power && left.powerForm != PowerForm::Superscript &&
                     left.powerForm != PowerForm::DigitAfter && next.kind == TokenKind::Letter)) {
                    parsed_.ambiguousProduct = true;
                }
                Node factor = Bracketed(Power(After{}));
                product = Binary(NodeKind::Multiply, std::move(product), std::move(factor));
                product.implied = true;
            } else {
                break;
            }
        }
        return product;
    }

    Node Power(After after) {
        Node base = Primary(after);
        Node power;
        if (At(TokenKind::Caret) || At(TokenKind::DoubleStar)) {
            const Token& sign = Take();
            const Exponent exponent = ExponentAfter(base.span, sign);
            power = Raise(Bracketed(std::move(base)), exponent,
                          sign.kind == TokenKind::Caret ? PowerForm::Caret : PowerForm::DoubleStar);
        } else if (At(TokenKind::Superscript)) {
            const Token& digits = Take();
            if (digits.exponent < 1 || digits.exponent > kMaxExponent) {
                BadExponent(Through(base.span, digits.span));
            }
            power = Raise(Bracketed(std::move(base)), {digits.exponent, digits.span},
                          PowerForm::Superscript);
        } else if (base.kind == NodeKind::Unknown && At(TokenKind::Number) &&
                   !tokens_[at_].blankBefore && tokens_[at_].text == "2") {
            const Token& two = Take();
            parsed_.squareFromDigit = true;
            power = Raise(std::move(base), {2, two.span}, PowerForm::DigitAfter);
        } else {
            return base;
        }
        if (At(TokenKind::Caret) || At(TokenKind::DoubleStar) || At(TokenKind::Superscript)) {
            // The second exponent too, when there is one: «x^2^2».
            const bool sign = !At(TokenKind::Superscript);
            const std::size_t last = sign && at_ + 1 < end_ ? at_ + 1 : at_;
            const Span piece = Through(power.span, tokens_[last].span);
            Fail(tokens_[at_].span, Fill(texts::kReadTwoPowers, {Quote(text_, piece)}));
        }
        return power;
    }

    // An exponent read: its value and where it ends in the text.
    struct Exponent {
        int value = 0;
        Span last;
    };

    static Node Raise(Node base, Exponent exponent, PowerForm form) {
        const Span span = Through(base.span, exponent.last);
        Node power = Unary(NodeKind::Power, std::move(base), span);
        power.exponent = exponent.value;
        power.powerForm = form;
        return power;
    }

    // A whole number from 1 to kMaxExponent, leading zeros allowed: its value, or 0.
    static int ExponentValue(const Token& token) {
        const std::string_view digits = token.text;
        const std::size_t first = digits.find_first_not_of('0');
        if (token.kind != TokenKind::Number || first == std::string_view::npos ||
            first + 1 != digits.size() || digits.back() - '0' > kMaxExponent) {
            return 0;
        }
        return digits.back() - '0';
    }

    // What follows ^ or **: the exponent, or the exponent in brackets as calculators and TeX
    // write it («x^(2)», «x^{2}»).
    Exponent ExponentAfter(Span base, const Token& sign) {
        if (at_ >= end_ || tokens_[at_].kind == TokenKind::Close) {
            const Span piece = Through(base, sign.span);
            Fail(sign.span, Fill(texts::kReadMissingExponent, {Quote(text_, piece)}));
        }
        if (At(TokenKind::Open)) {
            return BracketedExponent(base);
        }
        const Token& exponent = Take();
        Span piece = Through(base, exponent.span);
        if (const int value = ExponentValue(exponent)) {
            return {value, exponent.span};
        }
        if ((exponent.kind == TokenKind::Minus || exponent.kind == TokenKind::Plus) && at_ < end_) {
            piece = Through(base, tokens_[at_].span);  // «x^-1» whole
        }
        BadExponent(piece);
    }

    Exponent BracketedExponent(Span base) {
        const Token& open = Take();
        if (at_ + 1 < end_ && tokens_[at_ + 1].kind == TokenKind::Close &&
            tokens_[at_ + 1].text.front() == Closer(open.text)) {
            if (const int value = ExponentValue(tokens_[at_])) {
                at_ += 2;
                return {value, tokens_[at_ - 1].span};
            }
        }
        // The piece up to the bracket that closes, or to the end of the side.
        std::size_t last = at_;
        while (last + 1 < end_ && tokens_[last].kind != TokenKind::Close) {
            ++last;
        }
        BadExponent(Through(base, tokens_[std::min(last, end_ - 1)].span));
    }

    [[noreturn]] void BadExponent(Span piece) const {
        Fail(piece, Fill(texts::kReadBadExponent, {Quote(text_, piece), WholeText(kMaxExponent)}));
    }

    Node Primary(After after) {
        if (At(TokenKind::Number)) {
            const Token& t = Take();
            Node number = Leaf(NodeKind::Number, t.span);
            number.number = {std::string(t.text), DecimalValue(t.text)};
            return number;
        }
        if (At(TokenKind::Letter)) {
            const Token& letter = Take();
            Node unknown = Leaf(NodeKind::Unknown, letter.span);
            unknown.letter = letter.letter;
            return unknown;
        }
        if (At(TokenKind::Open)) {
            return Group();
        }
        if (At(TokenKind::Frac)) {
            return Fraction();
        }
        if (At(TokenKind::Root)) {
            return SquareRoot();
        }
        Missing(after);
    }

    // «√(2 − x)», «sqrt(x)», «\sqrt{x}», «√x», «√2»: the root of a bracket, or of the number or
    // the unknown right after the sign.
    Node SquareRoot() {
        const Token& sign = Take();
        if (!At(TokenKind::Open) && !At(TokenKind::Number) && !At(TokenKind::Letter)) {
            const Span piece = at_ < end_ ? Through(sign.span, tokens_[at_].span) : sign.span;
            Fail(piece, Fill(texts::kReadRootWithoutRadicand, {Quote(text_, sign.span)}));
        }
        Node radicand = At(TokenKind::Open) ? Group() : Primary(After{});
        const Span span = Through(sign.span, radicand.span);
        return Unary(NodeKind::Root, std::move(radicand), span);
    }

    // \frac{a}{b}: the quotient a/b, bare; Bracketed() puts it in brackets where a quotient
    // cannot stand bare.
    Node Fraction() {
        const Token& frac = Take();
        Node numerator = FractionPart(frac);
        Node denominator = FractionPart(frac);
        const Span span = Through(frac.span, denominator.span);
        const Node& top = numerator.operands[0];
        const Node& bottom = denominator.operands[0];
        const bool keepTop = IsSum(top) || top.kind == NodeKind::Negate;
        const bool keepBottom =
            IsSum(bottom) || IsProduct(bottom) || bottom.kind == NodeKind::Negate;
        Node quotient = Binary(NodeKind::Divide, Unbracketed(std::move(numerator), keepTop),
                               Unbracketed(std::move(denominator), keepBottom));
        quotient.span = span;
        return quotient;
    }

    Node FractionPart(const Token& frac) {
        if (!At(TokenKind::Open) || tokens_[at_].text != "{") {
            const Span piece = at_ < end_ ? Through(frac.span, tokens_[at_].span) : frac.span;
            Fail(piece, Fill(texts::kReadFracNeedsBraces, {Quote(text_, frac.span)}));
        }
        return Group();
    }

    // A quotient of \frac where it is a factor after another or the base of a power: in
    // brackets, as the same equation typed with «/» would need them. (Only \frac gives a factor
    // or a base that is a quotient.) Anything else as it is.
    static Node Bracketed(Node node) {
        if (node.kind != NodeKind::Divide) {
            return node;
        }
        const Span span = node.span;
        return Unary(NodeKind::Group, std::move(node), span);
    }

    Node Group() {
        const Token& open = Take();
        if (depth_ == 0) {
            outerOpen_ = open.span.offset;
        }
        if (++depth_ > kMaxNesting) {
            const Span piece{outerOpen_, open.span.end() - outerOpen_};
            FailAtLimit(ReadLimit::Nesting, open.span,
                        Fill(texts::kReadTooDeep, {Quote(text_, piece), WholeText(kMaxNesting)}));
        }
        if (At(TokenKind::Close)) {
            const Span piece = Through(open.span, tokens_[at_].span);
            Fail(piece, Fill(texts::kReadEmptyBrackets, {Quote(text_, piece)}));
        }
        if (at_ >= end_) {
            const Span piece{pieceStart_, open.span.end() - pieceStart_};
            Fail(open.span, Fill(texts::kReadUnclosedBracket, {QuoteEnd(text_, piece)}));
        }
        const std::size_t outerPiece = std::exchange(pieceStart_, open.span.offset);
        Node inside = Sum();
        pieceStart_ = outerPiece;
        if (!At(TokenKind::Close)) {
            const Span piece = Through(open.span, tokens_[at_ - 1].span);
            Fail(open.span, Fill(texts::kReadUnclosedBracket, {Quote(text_, piece)}));
        }
        const Token& close = Take();
        --depth_;
        const Span span = Through(open.span, close.span);
        if (close.text.front() != Closer(open.text)) {
            Fail(span,
                 Fill(texts::kReadMismatchedBrackets, {Quote(text_, span), open.text, close.text}));
        }
        return Unary(NodeKind::Group, std::move(inside), span);
    }

    // The token where an operand should start cannot start one.
    [[noreturn]] void Missing(After after) const {
        if (!after.sign) {
            // At the start of a side or of brackets: the side is not empty and «()» was
            // caught, so a token is here.
            const Token& t = tokens_[at_];
            if (t.kind == TokenKind::Close) {
                ExtraCloser(t);
            }
            Fail(t.span, Fill(texts::kReadMissingBefore, {Quote(text_, t.span)}));
        }
        std::string_view pattern = texts::kReadMissingTerm;
        if (after.sign->kind == TokenKind::Divide) {
            pattern = texts::kReadMissingDivisor;
        } else if (after.factor) {
            pattern = texts::kReadMissingFactor;
        }
        const Span piece{pieceStart_, after.sign->span.end() - pieceStart_};
        Fail(after.sign->span, Fill(pattern, {QuoteEnd(text_, piece)}));
    }

    [[noreturn]] void ExtraCloser(const Token& close) const {
        Fail(close.span,
             Fill(texts::kReadExtraCloser, {close.text, Where(text_, close.span.offset)}));
    }

    std::string_view text_;
    const std::vector<Token>& tokens_;
    std::size_t at_ = 0;
    std::size_t end_ = 0;         // the token after the side being read
    std::size_t pieceStart_ = 0;  // where the side or bracket being read starts, for quotes
    int depth_ = 0;
    std::size_t outerOpen_ = 0;
    Parsed parsed_;
};

}  // namespace

Parsed Parse(std::string_view text, const Lexed& lexed) {
    return Parser(text, lexed).Run();
}

}  // namespace morvela::equation
