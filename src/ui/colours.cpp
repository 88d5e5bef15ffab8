#include "ui/colours.h"

namespace morvela::ui {

QColor Colour::Resolve(const QPalette& palette) const {
    switch (kind) {
        case Kind::System:
            return palette.color(role);
        case Kind::Fixed:
            return QColor(rgb);
        case Kind::None:
            break;
    }
    return QColor(Qt::transparent);
}

QPalette FormPalette() {
    const QColor face(kLightGrey.rgb);
    return QPalette(face, face);  // derives text, field and bevel colours from the face
}

}  // namespace morvela::ui
