#include "signs.h"

namespace morvela::equation {

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

bool IsSeparator(char32_t c) {
    return c == U'.' || c == U',';
}

// Latin x and X, Cyrillic х and Х.
bool IsX(char32_t c) {
    return c == U'x' || c == U'X' || c == 0x0445 || c == 0x0425;
}

// The other letters an unknown may have, kept as written.
bool IsOtherUnknown(char32_t c) {
    return c == U't' || c == U'y' || c == U'z' || c == U'u' || c == U'v' || c == U'w';
}

// The letter printed for an unknown written as `c` (`written` its bytes): x for x, X, х and Х, y
// for the Cyrillic у, which looks the same, any other unknown as written; empty for a letter that
// is no unknown.
std::string_view UnknownName(char32_t c, std::string_view written) {
    if (IsX(c)) {
        return "x";
    }
    if (c == 0x0443) {
        return "y";
    }
    return IsOtherUnknown(c) ? written : std::string_view();
}

bool IsAsciiLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

// Letters of the alphabets a pupil's text may carry: Latin, Greek, Cyrillic.
bool IsLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
           (c >= 0x00C0 && c <= 0x024F && c != 0x00D7 && c != 0x00F7) ||
           (c >= 0x0370 && c <= 0x03FF) || (c >= 0x0400 && c <= 0x052F);
}

// The value of a superscript digit, or -1.
int SuperscriptDigit(char32_t c) {
    switch (c) {
        case 0x2070:
            return 0;
        case 0x00B9:
            return 1;
        case 0x00B2:
            return 2;
        case 0x00B3:
            return 3;
        default:
            return (c >= 0x2074 && c <= 0x2079) ? static_cast<int>(c - 0x2070) : -1;
    }
}

bool IsSuperscriptSign(char32_t c) {
    return c == 0x207A || c == 0x207B;  // ⁺ ⁻
}

// One-character signs.
bool SignKind(char32_t c, TokenKind& kind) {
    switch (c) {
        case U'+':
        case 0xFF0B:  // fullwidth plus
            kind = TokenKind::Plus;
            return true;
        case U'-':
        case 0x2212:  // minus sign
        case 0xFE63:  // small hyphen-minus
        case 0xFF0D:  // fullwidth hyphen-minus
            kind = TokenKind::Minus;
            return true;
        case U'*':
        case 0x00D7:  // ×
        case 0x00B7:  // middle dot
        case 0x2217:  // asterisk operator
        case 0x2219:  // bullet operator
        case 0x22C5:  // dot operator
            kind = TokenKind::Times;
            return true;
        case U'/':
        case U':':
        case 0x00F7:  // ÷
        case 0x2044:  // fraction slash
        case 0x2215:  // division slash
            kind = TokenKind::Divide;
            return true;
        case U'^':
            kind = TokenKind::Caret;
            return true;
        case U'(':
        case U'[':
            kind = TokenKind::Open;
            return true;
        case U')':
        case U']':
            kind = TokenKind::Close;
            return true;
        case U'{':
            kind = TokenKind::Open;
            return true;
        case U'}':
            kind = TokenKind::Close;
            return true;
        default:
            // Hyphen, non-breaking hyphen, figure dash, en dash, em dash, horizontal bar.
            if (c >= 0x2010 && c <= 0x2015) {
                kind = TokenKind::Minus;
                return true;
            }
            return false;
    }
}

// One-character signs of a relation: = < > ≤ ≥ ⩽ ⩾.
bool RelationOf(char32_t c, Relation& relation) {
    switch (c) {
        case U'=':
            relation = Relation::Equal;
            return true;
        case U'<':
            relation = Relation::Less;
            return true;
        case U'>':
            relation = Relation::Greater;
            return true;
        case 0x2264:  // ≤
        case 0x2A7D:  // ⩽
            relation = Relation::LessOrEqual;
            return true;
        case 0x2265:  // ≥
        case 0x2A7E:  // ⩾
            relation = Relation::GreaterOrEqual;
            return true;
        default:
            return false;
    }
}

// The relation of two signs written as one: «<=», «>=», «=<», «=>».
bool TwoCharRelation(char first, char second, Relation& relation) {
    if ((first == '<' && second == '=') || (first == '=' && second == '<')) {
        relation = Relation::LessOrEqual;
        return true;
    }
    if ((first == '>' && second == '=') || (first == '=' && second == '>')) {
        relation = Relation::GreaterOrEqual;
        return true;
    }
    return false;
}

}  // namespace morvela::equation

namespace morvela::equation {

SignForm SignFormOf(char32_t c) {
    TokenKind kind{};
    if (!SignKind(c, kind)) {
        return SignForm::None;
    }
    switch (kind) {
        case TokenKind::Plus:
            return SignForm::Plus;
        case TokenKind::Minus:
            return SignForm::Minus;
        case TokenKind::Times:
            return SignForm::Times;
        case TokenKind::Divide:
            return SignForm::Divide;
        case TokenKind::Caret:
            return SignForm::Caret;
        case TokenKind::Open:
            return SignForm::Open;
        case TokenKind::Close:
            return SignForm::Close;
        case TokenKind::Number:
        case TokenKind::Letter:
        case TokenKind::DoubleStar:
        case TokenKind::Superscript:
        case TokenKind::Relation:
        case TokenKind::Frac:
        case TokenKind::Root:
            break;
    }
    return SignForm::None;
}

int SuperscriptDigitOf(char32_t c) {
    return SuperscriptDigit(c);
}

}  // namespace morvela::equation
