#include "solver/worksheet/kinds.h"

#include <algorithm>

namespace morvela::worksheet {

const KindRow& RowOf(Kind kind) {
    return *std::ranges::find(kKinds, kind, &KindRow::kind);
}

std::optional<Kind> KindNamed(std::string_view name) {
    const auto row = std::ranges::find(kKinds, name, &KindRow::name);
    return row == kKinds.end() ? std::nullopt : std::optional<Kind>(row->kind);
}

std::optional<Roots> RootsNamed(std::string_view name) {
    const auto row = std::ranges::find(kRootsKinds, name, &RootsRow::name);
    return row == kRootsKinds.end() ? std::nullopt : std::optional<Roots>(row->roots);
}

}  // namespace morvela::worksheet
