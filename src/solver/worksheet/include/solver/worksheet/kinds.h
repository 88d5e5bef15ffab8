// The kinds of task a worksheet is made of, one table: the name the command line and the window
// take, the title the teacher reads and what each kind builds. The help, the manual page and the
// worksheet dialog list the kinds from here. How each kind is built is task_builders.h's business,
// how its method is recognized verify.h's.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "solver/texts.h"

namespace morvela::worksheet {

enum class Kind {
    Full,
    Incomplete,
    Vieta,
    Brackets,
    Biquadratic,
    Substitution,
    Product,
    Fractional,
    Inequality,
    Intervals,
};

struct KindRow {
    Kind kind;
    std::string_view name;
    std::string_view title;
    std::string_view builds;
};

inline constexpr std::array kKinds{
    KindRow{Kind::Full, "full", texts::kKindFull, texts::kKindFullBuilds},
    KindRow{Kind::Incomplete, "incomplete", texts::kKindIncomplete, texts::kKindIncompleteBuilds},
    KindRow{Kind::Vieta, "vieta", texts::kKindVieta, texts::kKindVietaBuilds},
    KindRow{Kind::Brackets, "brackets", texts::kKindBrackets, texts::kKindBracketsBuilds},
    KindRow{Kind::Biquadratic, "biquadratic", texts::kKindBiquadratic,
            texts::kKindBiquadraticBuilds},
    KindRow{Kind::Substitution, "substitution", texts::kKindSubstitution,
            texts::kKindSubstitutionBuilds},
    KindRow{Kind::Product, "product", texts::kKindProduct, texts::kKindProductBuilds},
    KindRow{Kind::Fractional, "fractional", texts::kKindFractional, texts::kKindFractionalBuilds},
    KindRow{Kind::Inequality, "inequality", texts::kKindInequality, texts::kKindInequalityBuilds},
    KindRow{Kind::Intervals, "intervals", texts::kKindIntervals, texts::kKindIntervalsBuilds},
};

// What the roots (and an inequality's interval ends) may be.
enum class Roots {
    Whole,     // integers
    Rational,  // fractions too
    Any,       // surds too
};

struct RootsRow {
    Roots roots;
    std::string_view name;
    std::string_view description;
};

inline constexpr std::array kRootsKinds{
    RootsRow{Roots::Whole, "whole", texts::kRootsWhole},
    RootsRow{Roots::Rational, "rational", texts::kRootsRational},
    RootsRow{Roots::Any, "any", texts::kRootsAny},
};

const KindRow& RowOf(Kind kind);
std::optional<Kind> KindNamed(std::string_view name);
std::optional<Roots> RootsNamed(std::string_view name);

}  // namespace morvela::worksheet
