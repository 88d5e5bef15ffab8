// The sign of an inequality as the write-up works with it: strict or not, turned when both sides
// are multiplied by a negative number or change places, and the sign of the left side it asks
// for when the right side is 0. Reading the sign is the reader's (equation/expression.h), writing
// it written_formula.h's.
#pragma once

#include "solver/equation/expression.h"

namespace morvela::writeup {

using equation::Relation;

// < and >.
inline bool Strict(Relation relation) {
    return relation == Relation::Less || relation == Relation::Greater;
}

// After multiplying both sides by a negative number, or writing them the other way round:
// < and >, ≤ and ≥ trade places; = stays.
inline Relation Turned(Relation relation) {
    switch (relation) {
        case Relation::Less:
            return Relation::Greater;
        case Relation::Greater:
            return Relation::Less;
        case Relation::LessOrEqual:
            return Relation::GreaterOrEqual;
        case Relation::GreaterOrEqual:
            return Relation::LessOrEqual;
        case Relation::Equal:
            break;
    }
    return Relation::Equal;
}

// +1 for «… > 0» and «… ≥ 0», −1 for «… < 0» and «… ≤ 0»: the sign the left side must have.
inline int WantedSign(Relation relation) {
    return relation == Relation::Greater || relation == Relation::GreaterOrEqual ? 1 : -1;
}

}  // namespace morvela::writeup
