// The solution area's one table: every slot by what it shows, with the name of the control that
// shows it and whether that is a label (with a caption) or a drawn line; and the reading order of
// the sheet, line by line, which the window's screen reader, the copied write-up and the printed
// page all follow. Where a slot stands and how it looks is the window's business.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace morvela {

enum class Slot : std::size_t {
    Equation,          // the equation restated with its numbers
    Discriminant,      // D = b² - 4ac worked out
    Verdict,           // what D says, or that ax² = 0 has one root
    IncompleteRemark,  // "an incomplete equation"
    Rearranged,        // ax² = -c, or x(ax + b) = 0
    FirstLeft,         // "x =" (or "x²=") before the first fraction
    FirstNumerator,
    FirstBar,
    FirstDenominator,
    FirstValue,  // "= value" after the first fraction
    ZeroRoot,    // the root 0 of x(ax + b) = 0, right of FirstLeft
    SecondLeft,  // "x =" before the second fraction or the radical
    SecondNumerator,
    SecondBar,
    SecondDenominator,
    SecondValue,   // "= value" after the second fraction, "= +/- value" after the radical
    Radicand,      // the number under the radical
    RadicalBar,    // the radical's overbar
    RadicalRise,   // its long stroke
    RadicalTick,   // its short tick
    RoundingNote,  // the square root of D is rounded
    NoRootsRemark,
    LinearEquation,  // ax + b = 0, the second factor set to zero
    LinearMoved,     // ax = -b
    LinearLeft,      // "x =" before the linear equation's fraction
    LinearNumerator,
    LinearBar,
    LinearDenominator,
    LinearValue,
};
inline constexpr std::size_t kSlotCount = static_cast<std::size_t>(Slot::LinearValue) + 1;

enum class SlotKind { Label, Line };

struct SlotRow {
    Slot slot;
    std::string_view control;  // the window's control: its objectName
    SlotKind kind;
};

// In Slot order.
inline constexpr std::array<SlotRow, kSlotCount> kSlotRows{{
    {Slot::Equation, "Label8", SlotKind::Label},
    {Slot::Discriminant, "Label5", SlotKind::Label},
    {Slot::Verdict, "Label7", SlotKind::Label},
    {Slot::IncompleteRemark, "Label19", SlotKind::Label},
    {Slot::Rearranged, "Label20", SlotKind::Label},
    {Slot::FirstLeft, "Label12", SlotKind::Label},
    {Slot::FirstNumerator, "Label10", SlotKind::Label},
    {Slot::FirstBar, "Line6", SlotKind::Line},
    {Slot::FirstDenominator, "Label11", SlotKind::Label},
    {Slot::FirstValue, "Label13", SlotKind::Label},
    {Slot::ZeroRoot, "Label23", SlotKind::Label},
    {Slot::SecondLeft, "Label16", SlotKind::Label},
    {Slot::SecondNumerator, "Label14", SlotKind::Label},
    {Slot::SecondBar, "Line7", SlotKind::Line},
    {Slot::SecondDenominator, "Label15", SlotKind::Label},
    {Slot::SecondValue, "Label17", SlotKind::Label},
    {Slot::Radicand, "Label22", SlotKind::Label},
    {Slot::RadicalBar, "Line8", SlotKind::Line},
    {Slot::RadicalRise, "Line9", SlotKind::Line},
    {Slot::RadicalTick, "Line10", SlotKind::Line},
    {Slot::RoundingNote, "Label18", SlotKind::Label},
    {Slot::NoRootsRemark, "Label21", SlotKind::Label},
    {Slot::LinearEquation, "Label24", SlotKind::Label},
    {Slot::LinearMoved, "Label25", SlotKind::Label},
    {Slot::LinearLeft, "Label26", SlotKind::Label},
    {Slot::LinearNumerator, "Label27", SlotKind::Label},
    {Slot::LinearBar, "Line11", SlotKind::Line},
    {Slot::LinearDenominator, "Label28", SlotKind::Label},
    {Slot::LinearValue, "Label29", SlotKind::Label},
}};

constexpr const SlotRow& RowOf(Slot slot) {
    return kSlotRows[static_cast<std::size_t>(slot)];
}
constexpr std::string_view SlotName(Slot slot) {
    return RowOf(slot).control;
}
constexpr bool IsLineSlot(Slot slot) {
    return RowOf(slot).kind == SlotKind::Line;
}

// One piece of a line of the sheet: a label's caption, a fraction (numerator over denominator), or
// a number under the radical sign. The bars and strokes drawn with them are not read.
struct SheetPart {
    enum class Kind { Text, Fraction, Radical };
    Kind kind = Kind::Text;
    Slot slot = Slot::Equation;         // the caption, the numerator or the radicand
    Slot denominator = Slot::Equation;  // fractions only
};

struct SheetLine {
    std::array<SheetPart, 4> parts{};
    std::size_t size = 0;
    constexpr std::span<const SheetPart> Parts() const { return {parts.data(), size}; }
};

namespace sheet_parts {
constexpr SheetPart Text(Slot slot) {
    return {SheetPart::Kind::Text, slot, slot};
}
constexpr SheetPart Fraction(Slot numerator, Slot denominator) {
    return {SheetPart::Kind::Fraction, numerator, denominator};
}
constexpr SheetPart Radical(Slot radicand) {
    return {SheetPart::Kind::Radical, radicand, radicand};
}
template <class... Parts>
constexpr SheetLine LineOf(Parts... parts) {
    return {{parts...}, sizeof...(Parts)};
}
}  // namespace sheet_parts

// The reading order: the lines of the sheet from top to bottom, each read left to right. The four
// kinds of equation share lines, and a line reads only the parts that the sheet shows; a line
// with none is not read. Every label slot stands in exactly one line.
inline constexpr std::array kSheetLines = [] {
    using namespace sheet_parts;
    using enum Slot;
    return std::array{
        LineOf(Text(Equation)),
        LineOf(Text(Discriminant)),
        LineOf(Text(IncompleteRemark)),
        LineOf(Text(Verdict)),
        LineOf(Text(Rearranged)),
        LineOf(Text(FirstLeft), Fraction(FirstNumerator, FirstDenominator), Text(ZeroRoot),
               Text(FirstValue)),
        LineOf(Text(LinearEquation)),
        LineOf(Text(NoRootsRemark)),
        LineOf(Text(SecondLeft), Fraction(SecondNumerator, SecondDenominator), Radical(Radicand),
               Text(SecondValue)),
        LineOf(Text(LinearMoved)),
        LineOf(Text(RoundingNote)),
        LineOf(Text(LinearLeft), Fraction(LinearNumerator, LinearDenominator), Text(LinearValue)),
    };
}();

}  // namespace morvela
