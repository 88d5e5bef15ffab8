/*
 * Proposes a file name from a page's equations. Their plain texts are joined with "; ", and each
 * character a common file system refuses is replaced. Whitespace is then collapsed, the length is
 * capped with an ellipsis, and leading and trailing dots and spaces are removed. A default stem is
 * used when nothing is left, and the suffix is added after a dot.
 */
#include "notebook/save_name.h"

#include "solver/writeup/render/plain_text.h"
#include "ui/ui_texts.h"
#include "ui/utf8.h"

namespace morvela::ui {
namespace {

// A character that Windows, macOS or Linux refuses in a name, in a form they take; the character
// itself when it is allowed.
QString Allowed(QChar c) {
    switch (c.unicode()) {
        case u'/':
            // Refused characters with a similar-looking form take that form so the name stays
            // readable; the rest become an underscore.
            return QStringLiteral("\u2215");
        case u':':
            return QStringLiteral("\u2236");
        case u'*':
            return QStringLiteral("\u00B7");
        case u'<':
            return QStringLiteral("\u2039");
        case u'>':
            return QStringLiteral("\u203A");
        case u'\\':
        case u'"':
        case u'|':
        case u'?':
            return QStringLiteral("_");
        default:
            break;
    }
    // Whitespace and control characters become plain spaces, which simplified() later collapses.
    if (c.isSpace() || c.category() == QChar::Other_Control) {
        return QStringLiteral(" ");
    }
    return QString(c);
}

QString PageEquations(const writeup::WorkedSolution& page) {
    QString equations;
    for (const writeup::Line& line : page.lines) {
        if (line.role == writeup::LineRole::Equation) {
            if (!equations.isEmpty()) {
                equations += QStringLiteral("; ");
            }
            equations += QString::fromStdString(writeup::LinearText(line.runs));
        }
    }
    return equations;
}

}  // namespace

QString ProposedFileName(const writeup::WorkedSolution& page, QStringView suffix) {
    QString name;
    for (const QChar c : PageEquations(page)) {
        name += Allowed(c);
    }
    name = name.simplified();
    if (name.size() > kMaxNameChars) {
        // The cut is one short of the limit to leave room for the ellipsis. If the character
        // before the cut is a high surrogate, the cut moves back one more so that a surrogate pair
        // is not split.
        qsizetype cut = kMaxNameChars - 1;
        if (name.at(cut - 1).isHighSurrogate()) {
            --cut;
        }
        name = name.left(cut).trimmed() + QStringLiteral("\u2026");
    }
    // The stripping runs after the ellipsis is added, so it never removes the ellipsis. Windows
    // refuses names that end in a dot or a space, and a leading dot hides a file on Unix-like
    // systems.
    while (!name.isEmpty() && (name.front() == u'.' || name.front() == u' ')) {
        name.remove(0, 1);
    }
    while (!name.isEmpty() && (name.back() == u'.' || name.back() == u' ')) {
        name.chop(1);
    }
    if (name.isEmpty()) {
        // For example, a page with no equation lines gives an empty name and so the default stem.
        name = FromUtf8(texts::kDefaultFileStem);
    }
    // The suffix is given without its dot.
    return name + u'.' + suffix.toString();
}

}  // namespace morvela::ui
