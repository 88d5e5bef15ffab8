// The solution area as data: 29 named slots (labels with a caption, lines without) and the enabled
// state of the factorization command. A solve case returns a whole sheet; the window applies it.
// Where the slots stand and how they look is the window's business.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace morvela {

enum class Slot : std::size_t {
    Label5,
    Label7,
    Label8,
    Label10,
    Label11,
    Label12,
    Label13,
    Label14,
    Label15,
    Label16,
    Label17,
    Label18,
    Label19,
    Label20,
    Label21,
    Label22,
    Label23,
    Label24,
    Label25,
    Label26,
    Label27,
    Label28,
    Label29,
    Line6,
    Line7,
    Line8,
    Line9,
    Line10,
    Line11,
};
inline constexpr std::size_t kSlotCount = static_cast<std::size_t>(Slot::Line11) + 1;

// The control name of a slot: "Label5", "Line6", ...
std::string_view SlotName(Slot slot);
bool IsLineSlot(Slot slot);

inline constexpr std::string_view kIncompleteRemark = "Неполное квадратное уравнение.";
inline constexpr std::string_view kNoRootsRemark = "Уравнение не имеет корней.";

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
