#include "solver/solution_sheet.h"

#include <utility>

namespace morvela {
namespace {

constexpr std::array<std::string_view, kSlotCount> kSlotNames = {
    "Label5",  "Label7",  "Label8",  "Label10", "Label11", "Label12", "Label13", "Label14",
    "Label15", "Label16", "Label17", "Label18", "Label19", "Label20", "Label21", "Label22",
    "Label23", "Label24", "Label25", "Label26", "Label27", "Label28", "Label29", "Line6",
    "Line7",   "Line8",   "Line9",   "Line10",  "Line11",
};

}  // namespace

std::string_view SlotName(Slot slot) {
    return kSlotNames[static_cast<std::size_t>(slot)];
}

bool IsLineSlot(Slot slot) {
    return slot >= Slot::Line6;
}

SolutionSheet::SolutionSheet() {
    (*this)[Slot::Label19].caption = kIncompleteRemark;
    (*this)[Slot::Label21].caption = kNoRootsRemark;
}

void SolutionSheet::show(Slot s, std::string caption) {
    SlotState& slot = (*this)[s];
    slot.visible = true;
    slot.caption = std::move(caption);
}

void SolutionSheet::show(Slot s) {
    (*this)[s].visible = true;
}

}  // namespace morvela
