// The colours of the control tables: system colours named by their palette role, fixed colours,
// and "none" for a transparent label.
#pragma once

#include <QColor>
#include <QPalette>

namespace morvela::ui {

struct Colour {
    enum class Kind { None, System, Fixed };
    Kind kind = Kind::None;
    QPalette::ColorRole role = QPalette::NoRole;
    QRgb rgb = 0;

    static constexpr Colour System(QPalette::ColorRole r) { return {Kind::System, r, 0}; }
    static constexpr Colour Fixed(QRgb v) { return {Kind::Fixed, QPalette::NoRole, v}; }

    // The colour itself; a system colour is read from the palette.
    QColor Resolve(const QPalette& palette) const;
};

inline constexpr Colour kTransparent{};
inline constexpr Colour kButtonFace = Colour::System(QPalette::Button);
inline constexpr Colour kButtonText = Colour::System(QPalette::ButtonText);
inline constexpr Colour kFieldFace = Colour::System(QPalette::Base);  // the "window" colour
inline constexpr Colour kWindowText = Colour::System(QPalette::Text);

inline constexpr Colour kLightGrey = Colour::Fixed(0xC0C0C0);
inline constexpr Colour kPaleGrey = Colour::Fixed(0xE0E0E0);
inline constexpr Colour kMidGrey = Colour::Fixed(0x808080);
inline constexpr Colour kWhite = Colour::Fixed(0xFFFFFF);
inline constexpr Colour kBlack = Colour::Fixed(0x000000);
inline constexpr Colour kBlue = Colour::Fixed(0x0000C0);
inline constexpr Colour kNavy = Colour::Fixed(0x000080);
inline constexpr Colour kOrangeRed = Colour::Fixed(0xFF4F00);

// The palette of both windows: the classic desktop scheme, whose button face is the same light
// grey as the solution labels, so that the labels blend into the window instead of showing as
// grey boxes on a lighter theme, and the fixed dark texts stay readable under a dark theme.
QPalette FormPalette();

}  // namespace morvela::ui
