/*
 * Turns the pupil's text into tokens and, for comparing readings, into standard forms. Run first
 * strips TeX wrappers and outer blanks, narrowing the range read to [i_, end_). It then picks a
 * token reader by each token's first character; each reader moves i_ past its token and calls
 * Push, which records span, text and the blank-before flag and notes TeX. Refusals go through
 * Fail, and a third letter throws ReadFailure directly, so Lex either returns every token or none.
 * StandardForms then maps each token to a standard string and inserts a product or power sign
 * between operands written side by side.
 */
#include "lexer.h"

#include <algorithm>

#include "read_failure.h"
#include "signs.h"
#include "solver/equation/utf8.h"
#include "solver/texts.h"
#include "tex_commands.h"
#include "whole_text.h"

namespace morvela::equation {
namespace {

class Lexer {
  public:
    Lexer(std::string_view text, int unknowns) : text_(text), unknowns_(unknowns) {}

    // start_ is taken after Unwrap so that UnknownLetter never quotes back into a wrapper. A
    // leading point or comma goes to NumberToken, which refuses it there.
    Lexed Run() {
        Unwrap();
        start_ = i_;
        while (i_ < end_) {
            const Decoded d = DecodeAt(text_, i_);
            // A blank only sets blank_; Push copies it into the next token's blankBefore and
            // clears it, which is how «x2» and «x 2» come out different.
            if (IsBlank(d.code)) {
                i_ += d.length;
                blank_ = true;
            } else if (d.code == U'\\') {
                CommandToken();
            } else if (IsDigit(d.code) || IsSeparator(d.code)) {
                NumberToken();
            } else if (SuperscriptDigit(d.code) >= 0 || IsSuperscriptSign(d.code)) {
                SuperscriptToken();
            } else if (IsLetter(d.code)) {
                LetterToken(d);
            } else {
                SignToken(d);
            }
        }
        return std::move(lexed_);
    }

  private:
    // Yields 0 at or past end_, so a look-ahead never reads into a stripped wrapper or past the
    // text.
    char32_t CodeAt(std::size_t i) const { return i < end_ ? DecodeAt(text_, i).code : 0; }

    void Push(TokenKind kind, std::size_t begin, int exponent = 0,
              Relation relation = Relation::Equal) {
        // Callers advance i_ past the token before calling Push, so the span is [begin, i_).
        const Span span{begin, i_ - begin};
        lexed_.tokens.push_back(
            {kind, span, text_.substr(begin, i_ - begin), blank_, exponent, relation});
        blank_ = false;
        // A brace counts as TeX by its first byte, even when it was typed as a plain bracket.
        if (kind == TokenKind::Frac || text_[begin] == '{' || text_[begin] == '}') {
            lexed_.tex = true;
        }
    }

    // Takes the wrappers of tex_commands.h off the whole text, blanks around them allowed: the
    // tokens are read from [i_, end_) only.
    void Unwrap() {
        // Loops so that nested wrappers come off one after another, with the blanks between them
        // skipped before each try.
        for (;;) {
            SkipBlanksAtEnds();
            const std::string_view rest = text_.substr(i_, end_ - i_);
            const auto wrapper =
                std::find_if(kTexWrappers.begin(), kTexWrappers.end(), [&](const TexWrapper& w) {
                    // The rest must hold both the opener and the closer. An opener ending in an
                    // ASCII letter must not run on into another letter, so it matches only as a
                    // whole command name.
                    return rest.size() >= w.open.size() + w.close.size() &&
                           rest.starts_with(w.open) && rest.ends_with(w.close) &&
                           !(IsAsciiLetter(static_cast<unsigned char>(w.open.back())) &&
                             IsAsciiLetter(static_cast<unsigned char>(rest[w.open.size()])));
                });
            if (wrapper == kTexWrappers.end()) {
                return;
            }
            i_ += wrapper->open.size();
            end_ -= wrapper->close.size();
            lexed_.tex = true;
        }
    }

    void SkipBlanksAtEnds() {
        while (i_ < end_ && IsBlank(DecodeAt(text_, i_).code)) {
            i_ += DecodeAt(text_, i_).length;
        }
        while (end_ > i_) {
            std::size_t lead = end_ - 1;
            // Steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte of the last
            // character, so the whole character is decoded and can be tested as a blank.
            while (lead > i_ && (static_cast<unsigned char>(text_[lead]) & 0xC0) == 0x80) {
                --lead;
            }
            if (!IsBlank(DecodeAt(text_, lead).code)) {
                return;
            }
            end_ = lead;
        }
    }

    std::size_t SkipDigits(std::size_t i) const {
        while (i < end_ && IsDigit(static_cast<unsigned char>(text_[i]))) {
            ++i;
        }
        return i;
    }

    // Digits, then a point or comma only if a digit follows it. Anything else with a point or
    // comma («3.», «,5», «2.5.3») is refused whole.
    void NumberToken() {
        const std::size_t begin = i_;
        i_ = SkipDigits(i_);
        // A separator joins the number only between digits. For «2,5» the digits stop at the
        // comma, a digit follows, and the token runs to the end of «5». For «,5» nothing was read
        // before the comma, so this step is skipped.
        if (i_ > begin && i_ + 1 < end_ && IsSeparator(CodeAt(i_)) && IsDigit(CodeAt(i_ + 1))) {
            i_ = SkipDigits(i_ + 1);
        }
        // A separator still here was not between digits: «3.», «,5», or the second point of
        // «2.5.3».
        if (i_ < end_ && IsSeparator(CodeAt(i_))) {
            std::size_t end = i_;
            // The refused piece runs over every following digit and separator, so «2.5.3» is
            // quoted whole.
            while (end < end_ && (IsDigit(CodeAt(end)) || IsSeparator(CodeAt(end)))) {
                ++end;
            }
            const Span piece{begin, end - begin};
            Fail(piece, Fill(texts::kReadBadSeparator, {Quote(text_, piece)}));
        }
        Push(TokenKind::Number, begin);
    }

    void SuperscriptToken() {
        const std::size_t begin = i_;
        int value = 0;
        bool whole = true;
        while (i_ < end_) {
            const Decoded d = DecodeAt(text_, i_);
            const int digit = SuperscriptDigit(d.code);
            if (digit >= 0) {
                // Capped at 1000 so that a long run cannot overflow. For example, «²³» gives 23,
                // and the parser refuses anything outside 1 to kMaxExponent.
                value = std::min(value * 10 + digit, 1000);
            } else if (IsSuperscriptSign(d.code)) {
                // A superscript sign in the run makes the whole token no whole exponent (-1),
                // though it is still one token.
                whole = false;
            } else {
                break;
            }
            i_ += d.length;
        }
        Push(TokenKind::Superscript, begin, whole ? value : -1);
    }

    void LetterToken(const Decoded& d) {
        const std::size_t begin = i_;
        const std::string_view written = text_.substr(begin, d.length);
        const std::string_view standard = UnknownName(d.code, written);
        // An empty standard name means the character cannot be an unknown. Before refusing it, the
        // code tries the word «sqrt», which begins with such a letter.
        if (standard.empty()) {
            if (SqrtWordAt(begin)) {
                // «sqrt» is four ASCII bytes.
                i_ += 4;
                Push(TokenKind::Root, begin);
                return;
            }
            UnknownLetter();
        }
        i_ += d.length;
        int letter = 0;
        // The first letter read becomes the unknown. Any later letter with the same standard name
        // is that unknown too (letter 0), however it was written.
        if (firstLetter_.empty()) {
            firstLetter_ = written;
            lexed_.unknown = std::string(standard);
        } else if (lexed_.unknown != standard) {
            letter = SecondLetter(begin, written, standard);
        }
        Push(TokenKind::Letter, begin);
        // Push does not take the letter index, so it is set on the token just pushed.
        lexed_.tokens.back().letter = letter;
    }

    // A letter other than the first: the second unknown of a system's equation, or refused.
    int SecondLetter(std::size_t begin, std::string_view written, std::string_view standard) {
        // In a text that may hold one unknown, a different letter is refused, quoting both letters
        // as written.
        if (unknowns_ < 2) {
            Fail({begin, written.size()}, Fill(texts::kReadTwoUnknowns, {firstLetter_, written}));
        }
        if (secondLetter_.empty()) {
            secondLetter_ = written;
            lexed_.second = std::string(standard);
        } else if (lexed_.second != standard) {
            const Span span{begin, written.size()};
            throw ReadFailure{
                {Fill(texts::kReadThreeUnknowns, {firstLetter_, secondLetter_, written}), span},
                true};
        }
        return 1;
    }

    // Quotes the whole word the letter stands in («sin», «tan»), not just the letter.
    [[noreturn]] void UnknownLetter() const {
        // Walks back over letters, one whole UTF-8 character at a time, but never before start_;
        // then it walks forward to the end of the letters, so «sin» is quoted rather than «s».
        std::size_t begin = i_;
        while (begin > start_) {
            std::size_t lead = begin - 1;
            while (lead > start_ && (static_cast<unsigned char>(text_[lead]) & 0xC0) == 0x80) {
                --lead;
            }
            if (!IsLetter(DecodeAt(text_, lead).code)) {
                break;
            }
            begin = lead;
        }
        std::size_t end = i_;
        while (end < end_ && IsLetter(DecodeAt(text_, end).code)) {
            end += DecodeAt(text_, end).length;
        }
        const Span word{begin, end - begin};
        Fail(word, Fill(texts::kReadUnknownLetter, {Quote(text_, word), Where(text_, begin)}));
    }

    // «sqrt» in any case from `begin`, a whole word: no letter right after it.
    bool SqrtWordAt(std::size_t begin) const {
        constexpr std::string_view kWord = "sqrt";
        if (end_ - begin < kWord.size()) {
            return false;
        }
        const std::string_view word = text_.substr(begin, kWord.size());
        // Folds only ASCII capitals, so «SQRT» and «Sqrt» match. «sqrtx» does not, because a
        // letter follows the word.
        const bool same = std::equal(word.begin(), word.end(), kWord.begin(), [](char c, char s) {
            return (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) == s;
        });
        return same && !IsLetter(CodeAt(begin + kWord.size()));
    }

    void SignToken(const Decoded& d) {
        const std::size_t begin = i_;
        Relation relation;
        // Two-byte relations are tried first, so «<=» is one relation rather than «<» followed by
        // «=».
        if (i_ + 1 < end_ && TwoCharRelation(text_[i_], text_[i_ + 1], relation)) {
            i_ += 2;
            Push(TokenKind::Relation, begin, 0, relation);
            return;
        }
        if (RelationOf(d.code, relation)) {
            i_ += d.length;
            Push(TokenKind::Relation, begin, 0, relation);
            return;
        }
        // U+221A, the radical sign.
        if (d.code == U'\u221A') {
            i_ += d.length;
            Push(TokenKind::Root, begin);
            return;
        }
        TokenKind kind;
        if (!SignKind(d.code, kind)) {
            const Span piece{begin, d.length};
            Fail(piece,
                 Fill(texts::kReadUnknownSymbol, {Quote(text_, piece), Where(text_, begin)}));
        }
        i_ += d.length;
        // Two ASCII stars in a row are one DoubleStar token, the power sign.
        if (d.code == U'*' && i_ < end_ && text_[i_] == '*') {
            ++i_;
            kind = TokenKind::DoubleStar;
        }
        Push(kind, begin);
    }

    // A backslash and the letters after it («\frac»), or it and the one character after it
    // («\,»): a command of tex_commands.h, or refused by name.
    void CommandToken() {
        const std::size_t begin = i_;
        std::size_t end = i_ + 1;
        // A command name is the ASCII letters after the backslash. With none, exactly one
        // character (decoded, so it may span several bytes) is taken, as in «\,». A backslash at
        // the very end stands alone.
        while (end < end_ && IsAsciiLetter(static_cast<unsigned char>(text_[end]))) {
            ++end;
        }
        if (end == i_ + 1 && end < end_) {
            end += DecodeAt(text_, end).length;
        }
        const std::string_view name = text_.substr(begin, end - begin);
        const auto command = std::find_if(kTexCommands.begin(), kTexCommands.end(),
                                          [name](const TexCommand& c) { return c.name == name; });
        if (command == kTexCommands.end()) {
            // \sqrt is not in the command table and is read here as a root.
            if (name == "\\sqrt") {
                i_ = end;
                lexed_.tex = true;
                Push(TokenKind::Root, begin);
                return;
            }
            const Span piece{begin, end - begin};
            Fail(piece,
                 Fill(texts::kReadUnknownCommand, {Quote(text_, piece), Where(text_, begin)}));
        }
        i_ = end;
        lexed_.tex = true;
        switch (command->meaning) {
            case TexMeaning::Token:
                Push(command->kind, begin, 0, command->relation);
                break;
            // A blank command counts as a blank between tokens; an ignored one leaves no trace.
            case TexMeaning::Blank:
                blank_ = true;
                break;
            case TexMeaning::Ignored:
                break;
        }
    }

    std::string_view text_;
    std::size_t i_ = 0;
    std::size_t start_ = 0;           // where the tokens start: after a wrapper
    // Declared after text_, so this initializer reads an already set text_.
    std::size_t end_ = text_.size();  // where they end: before a wrapper
    bool blank_ = false;
    int unknowns_ = 1;
    // The letters as written, kept for quoting in messages; lexed_ holds their standard names.
    std::string_view firstLetter_;
    std::string_view secondLetter_;
    Lexed lexed_;
};

// StandardForms uses these two tests to find operands side by side. A superscript can end an
// operand but cannot start one; \frac and a root can start one but cannot end one.
bool EndsOperand(TokenKind k) {
    return k == TokenKind::Number || k == TokenKind::Letter || k == TokenKind::Close ||
           k == TokenKind::Superscript;
}

bool StartsOperand(TokenKind k) {
    return k == TokenKind::Number || k == TokenKind::Letter || k == TokenKind::Open ||
           k == TokenKind::Frac || k == TokenKind::Root;
}

}  // namespace

Lexed Lex(std::string_view text, int unknowns) {
    return Lexer(text, unknowns).Run();
}

std::vector<std::string> StandardForms(const Lexed& lexed) {
    std::vector<std::string> forms;
    forms.reserve(lexed.tokens.size() * 2);
    const Token* previous = nullptr;
    for (const Token& t : lexed.tokens) {
        if (previous && EndsOperand(previous->kind) && StartsOperand(t.kind)) {
            // Side by side: a product, or the square of «x2».
            const bool square = previous->kind == TokenKind::Letter && t.kind == TokenKind::Number;
            forms.emplace_back(square ? "^" : "·");
        }
        previous = &t;
        switch (t.kind) {
            case TokenKind::Number: {
                std::string digits(t.text);
                // A decimal point becomes a comma, so «2.5» and «2,5» compare equal.
                std::replace(digits.begin(), digits.end(), '.', ',');
                forms.push_back(std::move(digits));
                break;
            }
            case TokenKind::Letter:
                // Letters are compared by their standard names, so a second form of the same
                // letter does not count as a change.
                forms.push_back(t.letter == 1 ? lexed.second : lexed.unknown);
                break;
            case TokenKind::Plus:
                forms.emplace_back("+");
                break;
            case TokenKind::Minus:
                forms.emplace_back("-");
                break;
            case TokenKind::Times:
                forms.emplace_back("·");
                break;
            case TokenKind::Divide:
                forms.emplace_back("/");
                break;
            case TokenKind::Caret:
            case TokenKind::DoubleStar:
                forms.emplace_back("^");
                break;
            case TokenKind::Superscript:
                forms.emplace_back("^");
                // A superscript becomes «^» and its value, so «x²» has the same forms as «x^2». A
                // superscript with a sign gives -1 here.
                forms.push_back(WholeText(t.exponent));
                break;
            case TokenKind::Open:
                forms.emplace_back("(");
                break;
            case TokenKind::Close:
                forms.emplace_back(")");
                break;
            case TokenKind::Relation:
                forms.emplace_back(RelationSign(t.relation));
                break;
            case TokenKind::Frac:
                forms.emplace_back("frac");
                break;
            case TokenKind::Root:
                forms.emplace_back("√");
                break;
        }
    }
    return forms;
}

}  // namespace morvela::equation
