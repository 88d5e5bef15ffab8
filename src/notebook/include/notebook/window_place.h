// Where the notebook window opens: the size and place it had when it was last closed, or its
// usual size in the middle of the screen, always moved and shrunk into the screen's available
// area with its frame, so that no part of it opens off the screen of a small laptop. The window
// measures its screen and its frame; this decides.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <optional>

namespace morvela::ui {

// The window's inside (its frame around it) moved, then shrunk where it is still too large, to
// lie within `available`; never smaller than `least`, except where the screen is smaller still.
QRect FittedPlace(const QRect& wanted, const QRect& available, const QMargins& frame,
                  const QSize& least);

// The place remembered from the last close, if any.
std::optional<QRect> RememberedPlace();
void RememberPlace(const QRect& place);

}  // namespace morvela::ui
