/*
 * Keeps a window on screen and remembers where it was. FittedPlace grows a wanted rectangle to a
 * least size, then shrinks and slides it into the available area less the window frame.
 * RememberedPlace and RememberPlace read and write the last rectangle in the user's settings under
 * one key.
 */
#include "notebook/window_place.h"

#include <QSettings>
#include <algorithm>
#include <utility>

#include "ui/ui_texts.h"
#include "ui/utf8.h"

namespace morvela::ui {
namespace {

constexpr char kPlaceKey[] = "notebook/place";

QSettings PlaceSettings() {
    return QSettings(QSettings::UserScope, FromUtf8(texts::kProgramName),
                     FromUtf8(texts::kProgramName));
}

// [from, from + length) moved into [low, high), shrunk where it is longer.
std::pair<int, int> SpanWithin(int from, int length, int low, int high) {
    // Shrinking first keeps clamp's low at or below its high. For example, (900, 400, 0, 1000)
    // keeps length 400 and moves from to 600.
    length = std::min(length, high - low);
    from = std::clamp(from, low, high - length);
    return {from, length};
}

}  // namespace

QRect FittedPlace(const QRect& wanted, const QRect& available, const QMargins& frame,
                  const QSize& least) {
    const QRect room = available.marginsRemoved(frame);
    const QSize size = wanted.size().expandedTo(least);
    // QRect's right() is inclusive, so adding 1 gives the exclusive end: a room from 0 with width
    // 1000 has right() 999 and high 1000.
    const auto [x, width] = SpanWithin(wanted.x(), size.width(), room.left(), room.right() + 1);
    const auto [y, height] = SpanWithin(wanted.y(), size.height(), room.top(), room.bottom() + 1);
    return {x, y, width, height};
}

std::optional<QRect> RememberedPlace() {
    const QVariant place = PlaceSettings().value(QString::fromLatin1(kPlaceKey));
    // A missing value, one that is not a rectangle, or an empty one gives no place.
    if (!place.canConvert<QRect>() || place.toRect().isEmpty()) {
        return std::nullopt;
    }
    return place.toRect();
}

void RememberPlace(const QRect& place) {
    PlaceSettings().setValue(QString::fromLatin1(kPlaceKey), place);
}

}  // namespace morvela::ui
