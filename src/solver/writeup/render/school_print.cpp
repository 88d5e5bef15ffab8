#include "solver/writeup/render/school_print.h"

#include <algorithm>

#include "solver/equation/polynomial.h"

namespace morvela::writeup {
namespace {

using math::Expr;
using math::TermSign;
using Kind = Expr::Kind;

// Where a formula stands, which decides the brackets it needs.
enum class Place {
    Alone,      // a whole side, a fraction's part, a radicand, inside brackets
    AfterSign,  // a term after «+», «−» or «±»
    Factor,     // a factor after the first
    First,      // the first factor of a product
    Base,       // the base of a power
};

bool DrawnFraction(const Expr& e) {
    return e.kind == Kind::Fraction || (e.kind == Kind::Number && !IsWhole(e.value) &&
                                        !(e.decimal && equation::DecimalPlaces(Den(e.value))));
}

// Whether the formula, written alone, begins with a minus sign.
bool StartsWithMinus(const Expr& e) {
    switch (e.kind) {
        case Kind::Number:
            return e.value.sign() < 0;
        case Kind::Sum:
            return e.signs.front() != TermSign::Plus || StartsWithMinus(e.parts.front());
        case Kind::Product:
            return StartsWithMinus(e.parts.front());
        case Kind::Letter:
        case Kind::Fraction:
        case Kind::Power:
        case Kind::Root:
        case Kind::Group:
            break;
    }
    return false;
}

bool NeedsBrackets(const Expr& e, Place place) {
    if (place == Place::Alone) {
        return false;
    }
    switch (e.kind) {
        case Kind::Number:
            return (e.value.sign() < 0 && place != Place::First) ||
                   (place == Place::Base && DrawnFraction(e));
        case Kind::Sum:
            if (e.parts.size() == 1 && e.signs.front() == TermSign::Plus) {
                return NeedsBrackets(e.parts.front(), place);
            }
            return place != Place::First || e.parts.size() > 1;
        case Kind::Product:
            // After a sign or as a factor, a product's own first factor takes the brackets:
            // «3 − (−2) · (−2)».
            return place == Place::Base;
        case Kind::Fraction:
        case Kind::Root:
            return place == Place::Base;
        case Kind::Power:
            return place == Place::Base;
        case Kind::Letter:
        case Kind::Group:
            return false;
    }
    return false;
}

// Whether a school writes `right` straight after `left` in a product: a letter, a power of a
// letter, a root or a bracket after a number, a letter or a bracket («2x», «4ac», «2√13»,
// «x(5x − 3)», «(x + 2)(x − 3)»). Never after a fraction, a root or a zero («1/2 · x», «√2 · x»,
// «0 · x»), and a bracketed negative number keeps its dot («2 · (−3)»).
// What a formula ends with when it is written without brackets: «−√2» ends with √2.
const Expr& LastWritten(const Expr& e) {
    if (e.kind == Kind::Product || (e.kind == Kind::Sum && e.parts.size() == 1)) {
        return LastWritten(e.parts.back());
    }
    return e;
}

bool HasLetter(const Expr& e) {
    return e.kind == Kind::Letter ||
           std::any_of(e.parts.begin(), e.parts.end(), [](const Expr& p) { return HasLetter(p); });
}

bool SideBySide(const Expr& factor, const Expr& right) {
    const Expr& left = NeedsBrackets(factor, Place::First) ? factor : LastWritten(factor);
    if (DrawnFraction(left) || left.kind == Kind::Root ||
        (left.kind == Kind::Number && left.value.sign() == 0)) {
        return false;
    }
    const Expr& start = right.kind == Kind::Power ? right.parts.front() : right;
    if (start.kind == Kind::Letter) {
        // «ac», «2x», but «x₁ · x₂»: a name with an index stands apart.
        return start.name.size() == 1 && !(left.kind == Kind::Letter && left.name.size() > 1);
    }
    if (right.kind == Kind::Root) {
        return true;
    }
    if (left.kind == Kind::Number && (start.kind == Kind::Group || start.kind == Kind::Sum) &&
        !HasLetter(start)) {
        // A value put in after a number is multiplied as numbers are: «4 · 1 · (1 + 3√3)».
        return false;
    }
    if (start.kind == Kind::Group) {
        // «(x − 1)(x + 3)», but «2 · (−3)»: a bracketed negative number keeps its dot.
        const Expr& inside = start.parts.front();
        const bool lone = inside.kind != Kind::Sum || inside.parts.size() == 1;
        return !(lone && StartsWithMinus(inside));
    }
    return start.kind == Kind::Sum && !StartsWithMinus(start);
}

std::string_view SignText(TermSign sign) {
    switch (sign) {
        case TermSign::Plus:
            return " + ";
        case TermSign::Minus:
            return " \u2212 ";
        case TermSign::PlusMinus:
            return " \u00B1 ";
    }
    return " + ";
}

std::string_view LeadingSignText(TermSign sign) {
    return sign == TermSign::Minus ? kMinusSign : sign == TermSign::PlusMinus ? kPlusMinusSign : "";
}

// «∛», «∜», and for a higher index its digits raised before «√»: «⁵√».
std::string RootSign(int index) {
    if (index == 3) {
        return "\u221B";
    }
    if (index == 4) {
        return "\u221C";
    }
    return equation::SuperscriptText(index) + "\u221A";
}

class Printer {
  public:
    Runs Take() { return std::move(out_); }

    void Write(const Expr& e, Place place) {
        if (NeedsBrackets(e, place)) {
            Text("(");
            Write(e, Place::Alone);
            Text(")");
            return;
        }
        switch (e.kind) {
            case Kind::Number:
                WriteNumber(e);
                break;
            case Kind::Letter:
                Text(e.name);
                break;
            case Kind::Sum:
                WriteSum(e);
                break;
            case Kind::Product:
                WriteProduct(e, place == Place::AfterSign || place == Place::Factor ? Place::Factor
                                                                                    : Place::First);
                break;
            case Kind::Fraction:
                out_.push_back(FractionRun(Print(e.parts[0]), Print(e.parts[1])));
                break;
            case Kind::Power:
                Write(e.parts.front(), Place::Base);
                Text(equation::SuperscriptText(e.exponent));
                break;
            case Kind::Root:
                if (e.exponent > 2) {
                    Text(RootSign(e.exponent));
                    Write(e.parts.front(), Place::Base);
                } else {
                    out_.push_back(RadicalRun(Print(e.parts.front())));
                }
                break;
            case Kind::Group:
                Text("(");
                Write(e.parts.front(), Place::Alone);
                Text(")");
                break;
        }
    }

  private:
    // Text joins the text before it, so that a line is a few runs, not one per piece.
    void Text(std::string_view text) {
        if (text.empty()) {
            return;
        }
        if (!out_.empty() && out_.back().kind == Run::Kind::Text) {
            out_.back().text += text;
        } else {
            out_.push_back(TextRun(std::string(text)));
        }
    }

    void WriteNumber(const Expr& e) {
        if (e.value.sign() < 0) {
            Text(kMinusSign);
        }
        const BigRational magnitude = e.value.sign() < 0 ? BigRational(-e.value) : e.value;
        if (!DrawnFraction(e)) {
            Text(NumberText(magnitude, e.decimal));
            return;
        }
        out_.push_back(
            FractionRun({TextRun(IntText(Num(magnitude)))}, {TextRun(IntText(Den(magnitude)))}));
    }

    void WriteSum(const Expr& e) {
        for (std::size_t i = 0; i < e.parts.size(); ++i) {
            if (i == 0) {
                Text(LeadingSignText(e.signs[0]));
                Write(e.parts[0], e.signs[0] == TermSign::Plus ? Place::First : Place::AfterSign);
            } else {
                Text(SignText(e.signs[i]));
                Write(e.parts[i], Place::AfterSign);
            }
        }
    }

    void WriteProduct(const Expr& e, Place first) {
        for (std::size_t i = 0; i < e.parts.size(); ++i) {
            // A root joins only the product's first number: «2√5», but «4 · 1 · √5».
            const bool apart = i > 1 && e.parts[i - 1].kind == Kind::Number &&
                               e.parts[i].kind == Kind::Root;
            if (i > 0 && (apart || !SideBySide(e.parts[i - 1], e.parts[i]))) {
                Text(" \u00B7 ");
            }
            Write(e.parts[i], i == 0 ? first : Place::Factor);
        }
    }

    Runs out_;
};

}  // namespace

Runs Print(const Expr& e) {
    Printer printer;
    printer.Write(e, Place::Alone);
    return printer.Take();
}

void AppendChained(Runs& runs, const Expr& part) {
    if (!runs.empty()) {
        Append(runs, Runs{TextRun(" = ")});
    }
    Append(runs, Print(part));
}

Runs Chain(const std::vector<Expr>& parts, std::string_view relation) {
    Runs runs;
    for (const Expr& part : parts) {
        if (!runs.empty()) {
            Append(runs, Runs{TextRun(std::string(relation))});
        }
        Append(runs, Print(part));
    }
    return runs;
}

std::string NumberText(const BigRational& value, bool decimal) {
    std::string text = equation::CoefficientText(value, decimal);
    if (!text.empty() && text.front() == '-') {
        text.replace(0, 1, kMinusSign);
    }
    return text;
}

std::string SignedIntText(const BigInt& value) {
    return value.sign() < 0 ? std::string(kMinusSign) + IntText(-value) : IntText(value);
}

}  // namespace morvela::writeup
