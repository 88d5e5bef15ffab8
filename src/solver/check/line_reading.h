// The forms of a pupil's line, read in the order of one table: the answer, the domain, a
// substitution, a root kept or rejected, a claim about D's sign, the coefficients, Vieta's sums, a
// named chain (D, D₁, k), roots, and an equation or inequality (or several joined by «или»),
// with words before a colon or after a dash left aside. Anything else is words. No value is
// worked out here; the judge does that with what the solution has said so far.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "line_pieces.h"
#include "solver/equation/reader.h"

namespace morvela::check {

enum class LineKind {
    Words,
    Answer,
    Domain,
    Substitution,
    RootVerdict,
    DiscriminantSign,
    Coefficients,
    Vieta,
    NamedChain,
    Roots,
    ValueCheck,
    Relation,
};

// ValueCheck: «При x = 1: 1² − 6 · 1 + 5 = 0», a root put into the equation, its numbers a chain.
// «x₁ = (5 − 1)/2 = 4/2 = 2 ≈ 2,00»: the name and each expression after it.
struct NamedLinks {
    std::string name;                // as keyed by NameOf: «x1», «D1», «a»
    std::vector<std::string> links;  // the expressions between «=» signs, in order
    std::string approximate;         // after «≈», if any
};

struct PupilLine {
    LineKind kind = LineKind::Words;
    std::string body;               // Answer, Domain: the text after the colon
    std::vector<NamedLinks> items;  // Coefficients, Vieta, NamedChain, Roots, RootVerdict
    // Relation: each equation of «… или …»; Substitution: the two sides' texts.
    std::vector<equation::Reading> readings;
    std::string substitutionLetter;  // Substitution: the new letter, as NameOf keys it
    std::string substitutionText;    // Substitution: the expression it stands for
    bool claimsNoRoots = false;      // Relation: «… — корней нет»
    bool rejected = false;           // RootVerdict: rejected rather than kept
    equation::Relation sign = equation::Relation::Equal;  // DiscriminantSign
    int claimedRootCount = -1;                            // DiscriminantSign: 0, 1, 2 or unknown
};

// The letters a line may name roots with: the task's unknown and a substitution's letter.
struct KnownLetters {
    std::string unknown = "x";
    std::string substitution;  // empty before «Пусть … = t»
};

PupilLine ReadPupilLine(std::string_view line, const KnownLetters& letters);

}  // namespace morvela::check
