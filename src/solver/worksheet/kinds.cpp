/*
 * Maps between the Kind and Roots enums and their rows in the kKinds and kRootsKinds tables by
 * linear search; names must match exactly, and unknown names give nullopt.
 */
#include "solver/worksheet/kinds.h"

#include <algorithm>

namespace morvela::worksheet {

// Every Kind enumerator has a row in kKinds, so the search always finds one and the dereference is
// never of end().
const KindRow& RowOf(Kind kind) {
    return *std::find_if(kKinds.begin(), kKinds.end(),
                         [&](const KindRow& row) { return row.kind == kind; });
}

// The comparison is exact and case-sensitive; an unknown name gives nullopt.
std::optional<Kind> KindNamed(std::string_view name) {
    const auto row = std::find_if(kKinds.begin(), kKinds.end(),
                                  [&](const KindRow& row) { return row.name == name; });
    return row == kKinds.end() ? std::nullopt : std::optional<Kind>(row->kind);
}

std::optional<Roots> RootsNamed(std::string_view name) {
    const auto row = std::find_if(kRootsKinds.begin(), kRootsKinds.end(),
                                  [&](const RootsRow& row) { return row.name == name; });
    return row == kRootsKinds.end() ? std::nullopt : std::optional<Roots>(row->roots);
}

}  // namespace morvela::worksheet
