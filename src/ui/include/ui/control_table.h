// A window's controls as a table: one row per control with its place, size, font, colours and
// start state, from which the window creates its widgets. Places and sizes are in twips.
#pragma once

#include <QWidget>
#include <cmath>
#include <span>

#include "ui/colours.h"
#include "ui/fonts.h"

namespace morvela::ui {

enum class ControlKind { Button, Frame, Field, Label, Link, Line };

enum ControlFlag : unsigned {
    kNoFlags = 0,
    kHidden = 1u << 0,
    kDisabled = 1u << 1,
    kTabStop = 1u << 2,  // buttons only; the others take the focus only when clicked
    kDefaultButton = 1u << 3,
};

struct ControlRow {
    const char* name;
    ControlKind kind;
    const char* container;         // the frame that holds the control, or nullptr for the window
    int left, top, width, height;  // a line: the first end point, then the second
    FontKey font;
    Qt::Alignment alignment;
    Colour background;  // kTransparent for a transparent label
    Colour foreground;  // text colour, or the colour of a line
    const char* text;   // start caption, or nullptr
    unsigned flags;
};

// Fifteen twips to a pixel: twips become Qt's device-independent pixels.
inline int Twips(int twips) {
    return static_cast<int>(std::lround(twips / 15.0));
}

// Creates the controls of the table as children of window (or of a frame listed before them),
// named, placed and styled as the rows say. Where controls overlap, the one listed earlier covers
// the later one within its container, and buttons, fields and frames cover labels and lines.
void CreateControls(QWidget* window, std::span<const ControlRow> table);

}  // namespace morvela::ui
