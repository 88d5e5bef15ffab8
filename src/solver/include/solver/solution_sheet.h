// The solution area as data: each slot of solver/solution_rows.h shown or hidden, with its caption,
// and the enabled state of the factorization command. A solve case returns a whole sheet; the
// window applies it.
#pragma once

#include <array>
#include <string>

#include "solver/solution_rows.h"

namespace morvela {

struct SlotState {
    bool visible = false;
    std::string caption;  // always empty for lines
    bool operator==(const SlotState&) const = default;
};

struct SolutionSheet {
    std::array<SlotState, kSlotCount> cells;
    bool factorEnabled = false;

    // Every slot hidden, every caption empty but the two fixed remarks, the command disabled.
    SolutionSheet();

    SlotState& operator[](Slot s) { return cells[static_cast<std::size_t>(s)]; }
    const SlotState& operator[](Slot s) const { return cells[static_cast<std::size_t>(s)]; }

    // Shows a label with its caption / shows a line.
    void show(Slot s, std::string caption);
    void show(Slot s);

    bool operator==(const SolutionSheet&) const = default;
};

}  // namespace morvela
