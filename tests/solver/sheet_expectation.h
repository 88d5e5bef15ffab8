// Compares a whole sheet with the slots a case should show: every listed slot visible with its
// caption, every other slot hidden.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "solver/solution_sheet.h"

namespace morvela::testing {

using ShownSlots = std::map<Slot, std::string>;  // lines map to ""

// Walks every slot index below kSlotCount and gathers all mismatches into one message, so a
// failing case lists each wrong slot instead of stopping at the first.
inline ::testing::AssertionResult SheetShows(const SolutionSheet& sheet, const ShownSlots& shown,
                                             bool factorEnabled) {
    std::string faults;
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        auto slot = static_cast<Slot>(i);
        const SlotState& state = sheet[slot];
        auto expected = shown.find(slot);
        std::string name(SlotName(slot));
        if (expected == shown.end()) {
            if (state.visible) {
                faults += "\n  " + name + " shown «" + state.caption + "», expected hidden";
            }
        } else if (!state.visible) {
            faults += "\n  " + name + " hidden, expected «" + expected->second + "»";
        } else if (!IsLineSlot(slot) && state.caption != expected->second) {
            faults +=
                "\n  " + name + " «" + state.caption + "», expected «" + expected->second + "»";
        }
    }
    // The factor flag is checked apart from the slots and reported under the name Command3 with
    // the state it actually has.
    if (sheet.factorEnabled != factorEnabled) {
        faults += std::string("\n  Command3 ") + (sheet.factorEnabled ? "enabled" : "disabled");
    }
    if (faults.empty()) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "sheet differs:" << faults;
}

}  // namespace morvela::testing
