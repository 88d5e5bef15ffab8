#include "ui/accessibility.h"

#include <QLabel>
#include <QStringList>
#include <array>
#include <vector>

namespace morvela::ui {
namespace {

using enum Slot;

struct ControlSpeech {
    const char* control;
    const char* label;  // the label that names the control on screen, or nullptr
    const char* name;   // nullptr: the caption is the name
    const char* description;
};

const std::array kControlSpeech{
    ControlSpeech{"Text1", "Label2", "A =", "Коэффициент при x²"},
    ControlSpeech{"Text2", "Label3", "B =", "Коэффициент при x"},
    ControlSpeech{"Text3", "Label4", "C =", "Свободный член"},
    ControlSpeech{"Command1", nullptr, nullptr, "Решить уравнение и показать решение"},
    ControlSpeech{"Command2", nullptr, nullptr, "Закрыть программу"},
    ControlSpeech{"Command3", nullptr, nullptr,
                  "Разложить трёхчлен на множители. Доступно после решения полного уравнения, "
                  "у которого есть корни"},
    ControlSpeech{"Label30", nullptr, nullptr, "Открыть сайт программы в браузере"},
};

// One piece of a line of the solution: a label, a fraction (numerator over denominator) or a
// number under the radical sign.
enum class Piece { None, Text, Fraction, Radical };

struct Part {
    Piece piece = Piece::None;
    Slot slot = Label5;         // the label, the numerator or the radicand
    Slot denominator = Label5;  // fractions only
};

constexpr Part Text(Slot slot) {
    return {Piece::Text, slot};
}
constexpr Part Fraction(Slot numerator, Slot denominator) {
    return {Piece::Fraction, numerator, denominator};
}
constexpr Part Radical(Slot radicand) {
    return {Piece::Radical, radicand};
}

struct Row {
    std::array<Part, 4> parts;
};

// The lines of the solution area from top to bottom; labels on one row of the grid read as one
// line. Slots of different kinds of equation share rows, and each line reads only the parts that
// the sheet shows.
constexpr std::array kRows{
    Row{{Text(Label8)}},
    Row{{Text(Label5)}},
    Row{{Text(Label19)}},
    Row{{Text(Label7)}},
    Row{{Text(Label20)}},
    Row{{Text(Label12), Fraction(Label10, Label11), Text(Label23), Text(Label13)}},
    Row{{Text(Label24)}},
    Row{{Text(Label21)}},
    Row{{Text(Label16), Fraction(Label14, Label15), Radical(Label22), Text(Label17)}},
    Row{{Text(Label25)}},
    Row{{Text(Label18)}},
    Row{{Text(Label26), Fraction(Label27, Label28), Text(Label29)}},
};

// A caption as it is read aloud: blanks that only align the columns are dropped, and the signs
// that speech engines spell out character by character are written as the signs they stand for.
QString Spoken(const SolutionSheet& sheet, Slot slot) {
    QString text = QString::fromStdString(sheet[slot].caption).simplified();
    text.replace(QStringLiteral(" * "), QStringLiteral(" × "));
    text.replace(QStringLiteral("+/-"), QStringLiteral("±"));
    return text;
}

// A numerator or denominator of more than one term goes in parentheses.
QString Grouped(const QString& text) {
    return text.contains(u' ') ? u'(' + text + u')' : text;
}

QString Reading(const SolutionSheet& sheet, const Part& part) {
    switch (part.piece) {
        case Piece::Text:
            return Spoken(sheet, part.slot);
        case Piece::Fraction:
            return Grouped(Spoken(sheet, part.slot)) + QStringLiteral(" / ") +
                   Grouped(Spoken(sheet, part.denominator));
        case Piece::Radical:
            return u'√' + Grouped(Spoken(sheet, part.slot));
        case Piece::None:
            break;
    }
    return {};
}

const char* RoleOf(Piece piece) {
    switch (piece) {
        case Piece::Fraction:
            return "числитель дроби";
        case Piece::Radical:
            return "число под знаком корня";
        default:
            return "продолжение строки";
    }
}

// What a label that is one part of a line says besides its own caption.
struct LabelSpeech {
    Slot slot;
    QString name;
    const char* role;  // nullptr for the label that starts the line
};

struct Line {
    QString text;
    std::vector<LabelSpeech> labels;
};

std::vector<Line> Lines(const SolutionSheet& sheet) {
    std::vector<Line> lines;
    for (const Row& row : kRows) {
        Line line;
        QStringList pieces;
        for (const Part& part : row.parts) {
            if (part.piece == Piece::None || !sheet[part.slot].visible) {
                continue;
            }
            pieces << Reading(sheet, part);
            // The label that starts the line says the whole line; the others say their part.
            const char* role = line.labels.empty() ? nullptr : RoleOf(part.piece);
            line.labels.push_back({part.slot, Spoken(sheet, part.slot), role});
            if (part.piece == Piece::Fraction) {
                line.labels.push_back(
                    {part.denominator, Spoken(sheet, part.denominator), "знаменатель дроби"});
            }
        }
        if (!pieces.isEmpty()) {
            line.text = pieces.join(u' ');
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

QString Summary(const std::vector<Line>& lines) {
    if (lines.empty()) {
        return QStringLiteral("Решения пока нет. Введите коэффициенты A, B и C и нажмите Enter.");
    }
    QStringList sentences;
    for (const Line& line : lines) {
        const QChar last = line.text.back();
        const bool ended = last == u'.' || last == u')';
        sentences << (ended ? line.text : line.text + u'.');
    }
    return QStringLiteral("Решение: ") + sentences.join(u' ');
}

QString LineDescription(std::size_t index, std::size_t count, const char* role) {
    const QString where =
        QStringLiteral("строка %1 из %2 решения").arg(index + 1).arg(static_cast<qsizetype>(count));
    if (role == nullptr) {
        return where.at(0).toUpper() + where.mid(1);
    }
    return QString::fromUtf8(role) + QStringLiteral(", ") + where;
}

}  // namespace

void DescribeControls(QWidget* window) {
    for (const ControlSpeech& row : kControlSpeech) {
        auto* control = window->findChild<QWidget*>(QString::fromLatin1(row.control));
        Q_ASSERT(control != nullptr);
        if (row.label != nullptr) {
            // The label on screen names the field for assistive tools too.
            window->findChild<QLabel*>(QString::fromLatin1(row.label))->setBuddy(control);
        }
        if (row.name != nullptr) {
            control->setAccessibleName(QString::fromUtf8(row.name));
        }
        control->setAccessibleDescription(QString::fromUtf8(row.description));
    }
}

void DescribeSheet(QWidget* window, std::span<QWidget* const, kSlotCount> slots,
                   const SolutionSheet& sheet) {
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        if (!IsLineSlot(static_cast<Slot>(i))) {
            slots[i]->setAccessibleName(QString());
            slots[i]->setAccessibleDescription(QString());
        }
    }
    const std::vector<Line> lines = Lines(sheet);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const Line& line = lines[index];
        for (const LabelSpeech& label : line.labels) {
            QWidget* widget = slots[static_cast<std::size_t>(label.slot)];
            widget->setAccessibleName(label.role == nullptr ? line.text : label.name);
            widget->setAccessibleDescription(LineDescription(index, lines.size(), label.role));
        }
    }
    window->setAccessibleDescription(Summary(lines));
}

}  // namespace morvela::ui
