#include "ui/form1_controls.h"

#include <array>

namespace morvela::ui {
namespace {

using enum ControlKind;
using enum FontKey;

constexpr Qt::Alignment kLeft = Qt::AlignLeft;
constexpr Qt::Alignment kRight = Qt::AlignRight;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter;

// Earlier rows cover later ones where they overlap. The solution slots are the rows hidden at
// start; their captions come from the solver's empty sheet. Lines: from (left, top) to
// (width, height).
const std::array kControls{
    ControlRow{"Command3", Button, nullptr, 2040, 3840, 3015, 375, W, kCentre, kButtonFace,
               kButtonText, "Разложить на множители", kDisabled | kTabStop},
    ControlRow{"Command2", Button, nullptr, 5280, 3840, 1695, 375, W, kCentre, kButtonFace,
               kButtonText, "Закрыть", kNoFlags},
    ControlRow{"Command1", Button, nullptr, 120, 3840, 1695, 375, W, kCentre, kButtonFace,
               kButtonText, "Решить", kDefaultButton},
    ControlRow{"Frame1", Frame, nullptr, 0, 500, 6975, 615, W, kLeft, kLightGrey, kButtonText,
               "Введите исходные данные уравнения", kNoFlags},
    ControlRow{"Text3", Field, "Frame1", 3120, 240, 855, 285, I, kLeft, kFieldFace, kWindowText,
               nullptr, kTabStop},
    ControlRow{"Text2", Field, "Frame1", 1800, 240, 855, 285, I, kLeft, kFieldFace, kWindowText,
               nullptr, kTabStop},
    ControlRow{"Text1", Field, "Frame1", 480, 240, 855, 285, I, kLeft, kFieldFace, kWindowText,
               nullptr, kTabStop},
    ControlRow{"Label9", Label, "Frame1", 4200, 195, 2535, 375, E, kCentre, kLightGrey, kBlue,
               nullptr, kNoFlags},
    ControlRow{"Label4", Label, "Frame1", 2760, 280, 375, 255, W, kLeft, kLightGrey, kButtonText,
               "C =", kNoFlags},
    ControlRow{"Label3", Label, "Frame1", 1440, 280, 375, 255, W, kLeft, kLightGrey, kButtonText,
               "B =", kNoFlags},
    ControlRow{"Label2", Label, "Frame1", 120, 280, 375, 255, W, kLeft, kLightGrey, kBlack,
               "A =", kNoFlags},
    ControlRow{"Label30", Link, nullptr, 5490, 4320, 0, 0, W, kRight, kTransparent, kNavy, nullptr,
               kNoFlags},
    ControlRow{"Label29", Label, nullptr, 2040, 2880, 4575, 255, S, kLeft, kButtonFace, kButtonText,
               nullptr, kHidden},
    ControlRow{"Label16", Label, nullptr, 120, 2520, 375, 255, S, kRight, kLightGrey, kButtonText,
               nullptr, kHidden},
    ControlRow{"Label26", Label, nullptr, 120, 2880, 375, 255, S, kLeft, kButtonFace, kButtonText,
               nullptr, kHidden},
    ControlRow{"Line11", Line, nullptr, 600, 3000, 1920, 3000, W, kLeft, kTransparent, kWindowText,
               nullptr, kHidden},
    ControlRow{"Line6", Line, nullptr, 1920, 2160, 600, 2160, W, kLeft, kTransparent, kWindowText,
               nullptr, kHidden},
    ControlRow{"Label25", Label, nullptr, 120, 2520, 6480, 255, S, kLeft, kButtonFace, kButtonText,
               nullptr, kHidden},
    ControlRow{"Label11", Label, nullptr, 600, 2160, 1335, 255, F, kCentre, kLightGrey, kButtonText,
               nullptr, kHidden},
    ControlRow{"Label17", Label, nullptr, 2040, 2520, 4575, 255, S, kLeft, kLightGrey, kButtonText,
               nullptr, kHidden},
    ControlRow{"Line10", Line, nullptr, 660, 2760, 600, 2640, W, kLeft, kTransparent, kWindowText,
               nullptr, kHidden},
    ControlRow{"Line9", Line, nullptr, 720, 2520, 660, 2760, W, kLeft, kTransparent, kWindowText,
               nullptr, kHidden},
    ControlRow{"Line8", Line, nullptr, 720, 2520, 1920, 2520, W, kLeft, kTransparent, kWindowText,
               nullptr, kHidden},
    ControlRow{"Label22", Label, nullptr, 720, 2520, 1215, 255, R, kCentre, kLightGrey, kButtonText,
               nullptr, kHidden},
    ControlRow{"Line7", Line, nullptr, 600, 2640, 1920, 2640, W, kLeft, kTransparent, kWindowText,
               nullptr, kHidden},
    ControlRow{"Label15", Label, nullptr, 600, 2640, 1335, 255, F, kCentre, kLightGrey, kButtonText,
               nullptr, kHidden},
    ControlRow{"Label14", Label, nullptr, 600, 2400, 1335, 255, F, kCentre, kLightGrey, kButtonText,
               nullptr, kHidden},
    ControlRow{"Label13", Label, nullptr, 2040, 2040, 4575, 255, S, kLeft, kLightGrey, kButtonText,
               nullptr, kHidden},
    ControlRow{"Label12", Label, nullptr, 0, 2040, 495, 255, S, kRight, kLightGrey, kButtonText,
               nullptr, kHidden},
    ControlRow{"Label10", Label, nullptr, 600, 1920, 1335, 255, F, kCentre, kLightGrey, kButtonText,
               nullptr, kHidden},
    ControlRow{"Line5", Line, nullptr, 0, 3720, 6960, 3720, W, kLeft, kTransparent, kMidGrey,
               nullptr, kNoFlags},
    ControlRow{"Line4", Line, nullptr, 0, 3735, 6960, 3735, W, kLeft, kTransparent, kWhite, nullptr,
               kNoFlags},
    ControlRow{"Label6", Label, nullptr, 120, 4320, 3375, 240, W, kLeft, kTransparent, kButtonText,
               "© 2026 Разработчики Morvela", kNoFlags},
    ControlRow{"Line1", Line, nullptr, 0, 0, 6960, 0, W, kLeft, kTransparent, kMidGrey, nullptr,
               kNoFlags},
    ControlRow{"Line2", Line, nullptr, 0, 0, 6720, 0, W, kLeft, kTransparent, kPaleGrey, nullptr,
               kNoFlags},
    ControlRow{"Line3", Line, nullptr, 0, 480, 6960, 480, W, kLeft, kTransparent, kPaleGrey,
               nullptr, kNoFlags},
    ControlRow{"Label1", Label, nullptr, 0, -20, 6975, 540, T, kCentre, kWhite, kBlue,
               "Решение квадратных уравнений", kNoFlags},
    ControlRow{"Label23", Label, nullptr, 600, 2040, 1335, 255, S, kLeft, kButtonFace, kButtonText,
               nullptr, kHidden},
    ControlRow{"Label7", Label, nullptr, 120, 1680, 6495, 255, S, kLeft, kLightGrey, kButtonText,
               nullptr, kHidden},
    ControlRow{"Label8", Label, nullptr, 120, 1200, 6495, 255, G, kLeft, kLightGrey, kBlack,
               nullptr, kHidden},
    ControlRow{"Label20", Label, nullptr, 120, 1680, 6495, 255, G, kLeft, kLightGrey, kButtonText,
               nullptr, kHidden},
    ControlRow{"Label18", Label, nullptr, 120, 2880, 6495, 255, S, kLeft, kLightGrey, kButtonText,
               nullptr, kHidden},
    ControlRow{"Label24", Label, nullptr, 120, 2280, 6495, 255, S, kLeft, kButtonFace, kButtonText,
               nullptr, kHidden},
    ControlRow{"Label27", Label, nullptr, 600, 2760, 1335, 255, F, kCentre, kButtonFace,
               kButtonText, nullptr, kHidden},
    ControlRow{"Label28", Label, nullptr, 600, 3000, 1335, 255, F, kCentre, kButtonFace,
               kButtonText, nullptr, kHidden},
    ControlRow{"Label21", Label, nullptr, 120, 2400, 6495, 255, S, kLeft, kLightGrey, kButtonText,
               nullptr, kHidden},
    ControlRow{"Label19", Label, nullptr, 120, 1440, 6495, 255, S, kLeft, kLightGrey, kButtonText,
               nullptr, kHidden},
    ControlRow{"Label5", Label, nullptr, 120, 1440, 6495, 255, G, kLeft, kLightGrey, kButtonText,
               nullptr, kHidden},
};

}  // namespace

std::span<const ControlRow> Form1Controls() {
    return kControls;
}

}  // namespace morvela::ui
