// A window's controls as a table: one row per control with its id, name, place, size, font,
// colours and start state, from which the window creates its widgets. Places and sizes are in
// twips. Creation hands back the widgets by id, so that a window holds typed pointers to them
// instead of looking them up by name.
#pragma once

#include <QWidget>
#include <cmath>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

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

// A window's own numbering of its controls, from 0; kInWindow stands for the window itself.
using ControlId = std::size_t;
inline constexpr ControlId kInWindow = static_cast<ControlId>(-1);

struct ControlRow {
    ControlId id;
    std::string_view name;  // the objectName
    ControlKind kind;
    ControlId container;           // the frame that holds the control (listed before it)
    int left, top, width, height;  // a line: the first end point, then the second
    FontKey font;
    Qt::Alignment alignment;
    Colour background;      // kTransparent for a transparent label
    Colour foreground;      // text colour, or the colour of a line
    std::string_view text;  // start caption, or kNoCaption
    unsigned flags;
};
inline constexpr std::string_view kNoCaption;

// Fifteen twips to a pixel: twips become Qt's device-independent pixels.
inline int Twips(int twips) {
    return static_cast<int>(std::lround(twips / 15.0));
}

// The widgets of one table, by id.
class CreatedControls {
  public:
    explicit CreatedControls(std::vector<QWidget*> byId) : byId_(std::move(byId)) {}

    // The control as a T. A control that the table does not have, or of another type, stops the
    // program in every build: a window without it would fail later and less clearly.
    template <class T>
    T* Get(ControlId id) const {
        QWidget* widget = id < byId_.size() ? byId_[id] : nullptr;
        T* typed = qobject_cast<T*>(widget);
        if (typed == nullptr) {
            Missing(id, T::staticMetaObject.className());
        }
        return typed;
    }

  private:
    [[noreturn]] void Missing(ControlId id, const char* type) const;

    std::vector<QWidget*> byId_;
};

// Creates the controls of the table as children of window (or of a frame listed before them),
// named, placed and styled as the rows say. Where controls overlap, the one listed earlier covers
// the later one within its container, and buttons, fields and frames cover labels and lines.
CreatedControls CreateControls(QWidget* window, std::span<const ControlRow> table);

}  // namespace morvela::ui
