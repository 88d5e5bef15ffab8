// The fonts of the windows, by the keys of the control tables.
#pragma once

#include <QFont>

namespace morvela::ui {

enum class FontKey {
    T,  // title band
    E,  // equation template
    I,  // coefficient fields
    S,  // solution lines
    G,  // equation and discriminant lines (they carry the superscript two)
    F,  // fraction numerators and denominators
    R,  // radicand
    W,  // the window's default font
};

QFont MakeFont(FontKey key);

}  // namespace morvela::ui
