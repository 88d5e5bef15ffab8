#include "ui/fonts.h"

#include <QStringList>
#include <array>

namespace morvela::ui {
namespace {

struct FontRow {
    FontKey key;
    const char* face;      // the DejaVu face that stands in for the designed one
    const char* fallback;  // used where DejaVu is not installed
    int pixelSize;         // points at 96 dots per inch, like the twips of the layout
    bool bold;
};

// The layout was designed for Verdana, MS Sans Serif and the System font. DejaVu Sans, the
// Verdana-like face of every Linux desktop, stands in for Verdana and for the heavy System font;
// its condensed cut for the narrower MS Sans Serif, and for the title, which in the full-width
// face would overflow its band by two pixels and lose its last word.
constexpr std::array kFonts{
    FontRow{FontKey::T, "DejaVu Sans Condensed", "Verdana", 27, false},
    FontRow{FontKey::E, "DejaVu Sans", "Verdana", 19, false},
    FontRow{FontKey::I, "DejaVu Sans", "Verdana", 11, true},
    FontRow{FontKey::S, "DejaVu Sans", "Verdana", 13, true},
    FontRow{FontKey::G, "DejaVu Sans", "Verdana", 13, true},
    FontRow{FontKey::F, "DejaVu Sans Condensed", "Microsoft Sans Serif", 13, true},
    FontRow{FontKey::R, "DejaVu Sans", "Verdana", 13, true},
    FontRow{FontKey::W, "DejaVu Sans", "Tahoma", 11, false},
};

}  // namespace

QFont MakeFont(FontKey key) {
    for (const FontRow& row : kFonts) {
        if (row.key == key) {
            QFont font;
            font.setFamilies({QString::fromLatin1(row.face), QString::fromLatin1(row.fallback)});
            // Pixel sizes keep the text in step with the layout whatever the screen's logical DPI.
            font.setPixelSize(row.pixelSize);
            font.setWeight(row.bold ? QFont::Bold : QFont::Normal);
            return font;
        }
    }
    return {};
}

}  // namespace morvela::ui
