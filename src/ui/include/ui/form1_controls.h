// The controls of the main window, in the order in which the window holds them.
#pragma once

#include <span>

#include "solver/solution_rows.h"
#include "ui/control_table.h"

namespace morvela::ui {

inline constexpr int kForm1WidthTwips = 7065;
inline constexpr int kForm1HeightTwips = 4590;

// The main window's controls other than the solution slots, whose ids are their Slot values.
enum class Form1Control : ControlId {
    FieldA = kSlotCount,
    FieldB,
    FieldC,
    SolveButton,
    CloseButton,
    FactorButton,
    InputFrame,
    TitleBand,
    CaptionA,
    CaptionB,
    CaptionC,
    EquationTemplate,
    SiteLink,
    Copyright,
    TitleTopShade,
    TitleTopLight,
    TitleUnderline,
    SeparatorShade,  // the two lines above the buttons
    SeparatorLight,
};

constexpr ControlId Id(Form1Control control) {
    return static_cast<ControlId>(control);
}
constexpr ControlId Id(Slot slot) {
    return static_cast<ControlId>(slot);
}

std::span<const ControlRow> Form1Controls();

}  // namespace morvela::ui
