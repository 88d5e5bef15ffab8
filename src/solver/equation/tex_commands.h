// The TeX that formula pages put on the clipboard, as far as the reader takes it: each command and
// what it stands for. Any other command is refused by name.
#pragma once

#include <array>
#include <string_view>

#include "lexer.h"
#include "solver/equation/expression.h"

namespace morvela::equation {

enum class TexMeaning {
    Token,    // a sign: `kind`, and `relation` for TokenKind::Relation
    Blank,    // a space of TeX's
    Ignored,  // \left, \right: the bracket after it is read as written
};

struct TexCommand {
    std::string_view name;  // with its backslash
    TexMeaning meaning = TexMeaning::Token;
    TokenKind kind = TokenKind::Times;
    Relation relation = Relation::Equal;
};

inline constexpr std::array kTexCommands{
    TexCommand{"\\frac", TexMeaning::Token, TokenKind::Frac},
    TexCommand{"\\dfrac", TexMeaning::Token, TokenKind::Frac},
    TexCommand{"\\tfrac", TexMeaning::Token, TokenKind::Frac},
    TexCommand{"\\cdot", TexMeaning::Token, TokenKind::Times},
    TexCommand{"\\times", TexMeaning::Token, TokenKind::Times},
    TexCommand{"\\left", TexMeaning::Ignored},
    TexCommand{"\\right", TexMeaning::Ignored},
    TexCommand{"\\le", TexMeaning::Token, TokenKind::Relation, Relation::LessOrEqual},
    TexCommand{"\\leq", TexMeaning::Token, TokenKind::Relation, Relation::LessOrEqual},
    TexCommand{"\\leqslant", TexMeaning::Token, TokenKind::Relation, Relation::LessOrEqual},
    TexCommand{"\\ge", TexMeaning::Token, TokenKind::Relation, Relation::GreaterOrEqual},
    TexCommand{"\\geq", TexMeaning::Token, TokenKind::Relation, Relation::GreaterOrEqual},
    TexCommand{"\\geqslant", TexMeaning::Token, TokenKind::Relation, Relation::GreaterOrEqual},
    TexCommand{"\\,", TexMeaning::Blank},
    TexCommand{"\\ ", TexMeaning::Blank},
};

// The wrappers a copied formula comes in, taken off the whole text (one inside another too):
// «$…$» (and so «$$…$$»), «\(…\)», and «{\displaystyle …}» from an encyclopedia's page.
struct TexWrapper {
    std::string_view open;
    std::string_view close;
};

inline constexpr std::array kTexWrappers{
    TexWrapper{"$", "$"},
    TexWrapper{"\\(", "\\)"},
    TexWrapper{"{\\displaystyle", "}"},
};

}  // namespace morvela::equation
