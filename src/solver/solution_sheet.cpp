#include "solver/solution_sheet.h"

#include <utility>

#include "solver/texts.h"

namespace morvela {
namespace {

// The table's own promises: rows in Slot order, and every label read in exactly one part of one
// line while no drawn line is read.
constexpr bool RowsInSlotOrder() {
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        if (static_cast<std::size_t>(kSlotRows[i].slot) != i) {
            return false;
        }
    }
    return true;
}

constexpr bool EachLabelReadOnce() {
    std::array<int, kSlotCount> reads{};
    for (const SheetLine& line : kSheetLines) {
        for (const SheetPart& part : line.Parts()) {
            ++reads[static_cast<std::size_t>(part.slot)];
            if (part.kind == SheetPart::Kind::Fraction) {
                ++reads[static_cast<std::size_t>(part.denominator)];
            }
        }
    }
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        if (reads[i] != (IsLineSlot(static_cast<Slot>(i)) ? 0 : 1)) {
            return false;
        }
    }
    return true;
}

static_assert(RowsInSlotOrder());
static_assert(EachLabelReadOnce());

}  // namespace

SolutionSheet::SolutionSheet() {
    (*this)[Slot::IncompleteRemark].caption = texts::kIncompleteRemark;
    (*this)[Slot::NoRootsRemark].caption = texts::kNoRootsRemark;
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
