/*
 * Describes every control of the main window as one constant table of ControlRow values measured
 * in twips, which Form1Controls hands to CreateControls. Row order sets stacking, so the three
 * buttons come first and sit above everything they overlap, and the title band comes after its
 * shading lines. The fields and their captions name InputFrame as container, so their positions
 * are relative to it: FieldA at (480, 240) inside a frame at (0, 500) lands at (480, 740) in the
 * window. Several slots share a position, such as Verdict and Rearranged at (120, 1680), and which
 * one shows depends on the sheet's visibility. Slot rows are built by SlotLabel and SlotLine,
 * taking their names and kinds from the solver's tables.
 */
#include "ui/form1_controls.h"

#include <array>

#include "ui/ui_texts.h"

namespace morvela::ui {
namespace {

using enum ControlKind;
using enum FontKey;
using enum Form1Control;
using enum Slot;

// Short names for the horizontal alignments the rows use; CreateControls adds AlignTop to each.
constexpr Qt::Alignment kLeft = Qt::AlignLeft;
constexpr Qt::Alignment kRight = Qt::AlignRight;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter;

// A solution slot: its name and whether it is a label or a line come from the solver's table;
// hidden at start, its caption comes from the solver's empty sheet.
constexpr ControlRow SlotLabel(Slot slot, int left, int top, int width, int height, FontKey font,
                               Qt::Alignment alignment, Colour background, Colour foreground) {
    // Fields in ControlRow order: id, name, kind, container, left, top, width, height, font,
    // alignment, background, foreground, caption, flags. Every slot row sits in the window itself,
    // starts hidden and has no caption of its own.
    return {Id(slot),   SlotName(slot), IsLineSlot(slot) ? Line : Label,
            kInWindow,  left,           top,
            width,      height,         font,
            alignment,  background,     foreground,
            kNoCaption, kHidden};
}
// Line slots put their endpoints in the left, top, width and height fields and take font W, a
// transparent background and the window-text colour, which MakeLine resolves against the window's
// palette.
constexpr ControlRow SlotLine(Slot slot, int fromX, int fromY, int toX, int toY) {
    return SlotLabel(slot, fromX, fromY, toX, toY, W, kLeft, kTransparent, kWindowText);
}

// Earlier rows cover later ones where they overlap. Lines: from (left, top) to (width, height).
constexpr std::array kForm1Controls{
    ControlRow{Id(FactorButton), "Command3", Button, kInWindow, 2040, 3840, 3015, 375, W, kCentre,
               kButtonFace, kButtonText, texts::kFactorize, kDisabled | kTabStop},
    ControlRow{Id(CloseButton), "Command2", Button, kInWindow, 5280, 3840, 1695, 375, W, kCentre,
               kButtonFace, kButtonText, texts::kClose, kNoFlags},
    ControlRow{Id(SolveButton), "Command1", Button, kInWindow, 120, 3840, 1695, 375, W, kCentre,
               kButtonFace, kButtonText, texts::kSolve, kDefaultButton},
    ControlRow{Id(InputFrame), "Frame1", Frame, kInWindow, 0, 500, 6975, 615, W, kLeft, kLightGrey,
               kButtonText, texts::kInputFrame, kNoFlags},
    ControlRow{Id(FieldC), "Text3", Field, Id(InputFrame), 3120, 240, 855, 285, I, kLeft,
               kFieldFace, kWindowText, kNoCaption, kTabStop},
    ControlRow{Id(FieldB), "Text2", Field, Id(InputFrame), 1800, 240, 855, 285, I, kLeft,
               kFieldFace, kWindowText, kNoCaption, kTabStop},
    ControlRow{Id(FieldA), "Text1", Field, Id(InputFrame), 480, 240, 855, 285, I, kLeft, kFieldFace,
               kWindowText, kNoCaption, kTabStop},
    ControlRow{Id(EquationTemplate), "Label9", Label, Id(InputFrame), 4200, 195, 2535, 375, E,
               kCentre, kLightGrey, kBlue, kNoCaption, kNoFlags},
    ControlRow{Id(CaptionC), "Label4", Label, Id(InputFrame), 2760, 280, 375, 255, W, kLeft,
               kLightGrey, kButtonText, texts::kCaptionC, kNoFlags},
    ControlRow{Id(CaptionB), "Label3", Label, Id(InputFrame), 1440, 280, 375, 255, W, kLeft,
               kLightGrey, kButtonText, texts::kCaptionB, kNoFlags},
    ControlRow{Id(CaptionA), "Label2", Label, Id(InputFrame), 120, 280, 375, 255, W, kLeft,
               kLightGrey, kBlack, texts::kCaptionA, kNoFlags},
    ControlRow{Id(SiteLink), "Label30", Link, kInWindow, 5490, 4320, 0, 0, W, kRight, kTransparent,
               kNavy, kNoCaption, kNoFlags},
    SlotLabel(LinearValue, 2040, 2880, 4575, 255, S, kLeft, kButtonFace, kButtonText),
    SlotLabel(SecondLeft, 120, 2520, 375, 255, S, kRight, kLightGrey, kButtonText),
    SlotLabel(LinearLeft, 120, 2880, 375, 255, S, kLeft, kButtonFace, kButtonText),
    SlotLine(LinearBar, 600, 3000, 1920, 3000),
    SlotLine(FirstBar, 1920, 2160, 600, 2160),
    SlotLabel(LinearMoved, 120, 2520, 6480, 255, S, kLeft, kButtonFace, kButtonText),
    SlotLabel(FirstDenominator, 600, 2160, 1335, 255, F, kCentre, kLightGrey, kButtonText),
    SlotLabel(SecondValue, 2040, 2520, 4575, 255, S, kLeft, kLightGrey, kButtonText),
    SlotLine(RadicalTick, 660, 2760, 600, 2640),
    SlotLine(RadicalRise, 720, 2520, 660, 2760),
    SlotLine(RadicalBar, 720, 2520, 1920, 2520),
    SlotLabel(Radicand, 720, 2520, 1215, 255, R, kCentre, kLightGrey, kButtonText),
    SlotLine(SecondBar, 600, 2640, 1920, 2640),
    SlotLabel(SecondDenominator, 600, 2640, 1335, 255, F, kCentre, kLightGrey, kButtonText),
    SlotLabel(SecondNumerator, 600, 2400, 1335, 255, F, kCentre, kLightGrey, kButtonText),
    SlotLabel(FirstValue, 2040, 2040, 4575, 255, S, kLeft, kLightGrey, kButtonText),
    SlotLabel(FirstLeft, 0, 2040, 495, 255, S, kRight, kLightGrey, kButtonText),
    SlotLabel(FirstNumerator, 600, 1920, 1335, 255, F, kCentre, kLightGrey, kButtonText),
    ControlRow{Id(SeparatorShade), "Line5", Line, kInWindow, 0, 3720, 6960, 3720, W, kLeft,
               kTransparent, kMidGrey, kNoCaption, kNoFlags},
    ControlRow{Id(SeparatorLight), "Line4", Line, kInWindow, 0, 3735, 6960, 3735, W, kLeft,
               kTransparent, kWhite, kNoCaption, kNoFlags},
    ControlRow{Id(Copyright), "Label6", Label, kInWindow, 120, 4320, 3375, 240, W, kLeft,
               kTransparent, kButtonText, texts::kCopyright, kNoFlags},
    ControlRow{Id(TitleTopShade), "Line1", Line, kInWindow, 0, 0, 6960, 0, W, kLeft, kTransparent,
               kMidGrey, kNoCaption, kNoFlags},
    ControlRow{Id(TitleTopLight), "Line2", Line, kInWindow, 0, 0, 6720, 0, W, kLeft, kTransparent,
               kPaleGrey, kNoCaption, kNoFlags},
    ControlRow{Id(TitleUnderline), "Line3", Line, kInWindow, 0, 480, 6960, 480, W, kLeft,
               kTransparent, kPaleGrey, kNoCaption, kNoFlags},
    ControlRow{Id(TitleBand), "Label1", Label, kInWindow, 0, -20, 6975, 540, T, kCentre, kWhite,
               kBlue, texts::kTitleBand, kNoFlags},
    SlotLabel(ZeroRoot, 600, 2040, 1335, 255, S, kLeft, kButtonFace, kButtonText),
    SlotLabel(Verdict, 120, 1680, 6495, 255, S, kLeft, kLightGrey, kButtonText),
    SlotLabel(Equation, 120, 1200, 6495, 255, G, kLeft, kLightGrey, kBlack),
    SlotLabel(Rearranged, 120, 1680, 6495, 255, G, kLeft, kLightGrey, kButtonText),
    SlotLabel(RoundingNote, 120, 2880, 6495, 255, S, kLeft, kLightGrey, kButtonText),
    SlotLabel(LinearEquation, 120, 2280, 6495, 255, S, kLeft, kButtonFace, kButtonText),
    SlotLabel(LinearNumerator, 600, 2760, 1335, 255, F, kCentre, kButtonFace, kButtonText),
    SlotLabel(LinearDenominator, 600, 3000, 1335, 255, F, kCentre, kButtonFace, kButtonText),
    SlotLabel(NoRootsRemark, 120, 2400, 6495, 255, S, kLeft, kLightGrey, kButtonText),
    SlotLabel(IncompleteRemark, 120, 1440, 6495, 255, S, kLeft, kLightGrey, kButtonText),
    SlotLabel(Discriminant, 120, 1440, 6495, 255, G, kLeft, kLightGrey, kButtonText),
};

}  // namespace

// The table is a namespace-scope constant, so the returned span stays valid for the whole run.
std::span<const ControlRow> Form1Controls() {
    return kForm1Controls;
}

}  // namespace morvela::ui
