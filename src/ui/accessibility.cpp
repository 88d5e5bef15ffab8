/*
 * Gives assistive tools names and descriptions for the form's controls and the solution sheet.
 * DescribeControls walks a fixed table, links each field to its on-screen label, and sets a name
 * when the table gives one and a description always. DescribeSheet clears the slots that are not
 * lines and groups the visible sheet parts into lines. The first label of a line speaks the whole
 * line; the others speak their own caption with a role. The window's description is a summary of
 * every line.
 */
#include "ui/accessibility.h"

#include <QLabel>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "solver/writeup/render/plain_text.h"
#include "solver/writeup/render/sheet_lines.h"
#include "ui/form1_controls.h"
#include "ui/ui_texts.h"
#include "ui/utf8.h"

namespace morvela::ui {
namespace {

struct ControlSpeech {
    Form1Control control;
    std::optional<Form1Control> label;  // the label that names the control on screen
    // An empty name leaves the accessible name unset.
    std::string_view name;              // empty: the caption is the name
    std::string_view description;
};

const std::array kControlSpeech{
    ControlSpeech{Form1Control::FieldA, Form1Control::CaptionA, texts::kCaptionA,
                  texts::kDescribeA},
    ControlSpeech{Form1Control::FieldB, Form1Control::CaptionB, texts::kCaptionB,
                  texts::kDescribeB},
    ControlSpeech{Form1Control::FieldC, Form1Control::CaptionC, texts::kCaptionC,
                  texts::kDescribeC},
    ControlSpeech{Form1Control::SolveButton, {}, {}, texts::kDescribeSolve},
    ControlSpeech{Form1Control::CloseButton, {}, {}, texts::kDescribeClose},
    ControlSpeech{Form1Control::FactorButton, {}, {}, texts::kDescribeFactorize},
    ControlSpeech{Form1Control::SiteLink, {}, {}, texts::kDescribeLink},
};

// One caption read on its own.
QString Spoken(const SolutionSheet& sheet, Slot slot) {
    return FromUtf8(
        writeup::LinearText({writeup::TextRun(sheet[slot].caption)}, writeup::TextStyle::Spoken));
}

// A fraction label speaks as the numerator, because Lines adds its denominator as a label of its
// own.
std::string_view RoleOf(SheetPart::Kind kind) {
    switch (kind) {
        case SheetPart::Kind::Fraction:
            return texts::kRoleNumerator;
        case SheetPart::Kind::Radical:
            return texts::kRoleRadicand;
        case SheetPart::Kind::Text:
            break;
    }
    return texts::kRoleContinuation;
}

// What a label that is one part of a line says besides its own caption.
struct LabelSpeech {
    Slot slot;
    QString name;
    std::string_view role;  // empty for the label that starts the line
};

struct Line {
    QString text;
    std::vector<LabelSpeech> labels;
};

std::vector<Line> Lines(const SolutionSheet& sheet) {
    std::vector<Line> lines;
    for (const SheetLine& row : kSheetLines) {
        Line line;
        for (const SheetPart& part : row.Parts()) {
            // Hidden parts are skipped, and a line with no visible part is left out. Line
            // numbering therefore counts only the lines that are shown.
            if (!sheet[part.slot].visible) {
                continue;
            }
            // The label that starts the line says the whole line; the others say their part.
            const std::string_view role =
                line.labels.empty() ? std::string_view{} : RoleOf(part.kind);
            line.labels.push_back({part.slot, Spoken(sheet, part.slot), role});
            if (part.kind == SheetPart::Kind::Fraction) {
                // The denominator comes right after its numerator in the line's label order.
                line.labels.push_back(
                    {part.denominator, Spoken(sheet, part.denominator), texts::kRoleDenominator});
            }
        }
        if (!line.labels.empty()) {
            line.text = FromUtf8(writeup::LinearText(writeup::SheetLineRuns(sheet, row),
                                                     writeup::TextStyle::Spoken));
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

QString Summary(const std::vector<Line>& lines) {
    if (lines.empty()) {
        return FromUtf8(texts::kNoSolutionYet);
    }
    QStringList sentences;
    for (const Line& line : lines) {
        const QChar last = line.text.back();
        // A full stop is added unless the line already ends with '.' or ')'.
        const bool ended = last == u'.' || last == u')';
        sentences << (ended ? line.text : line.text + u'.');
    }
    return FromUtf8(texts::kSolutionLead) + sentences.join(u' ');
}

QString LineDescription(std::size_t index, std::size_t count, std::string_view role) {
    const QString where =
        FromUtf8(texts::kLineOfSolution).arg(index + 1).arg(static_cast<qsizetype>(count));
    if (role.empty()) {
        // Without a role the description begins the spoken text, so its first letter is
        // capitalized.
        return where.at(0).toUpper() + where.mid(1);
    }
    return FromUtf8(role) + QStringLiteral(", ") + where;
}

}  // namespace

void DescribeControls(const CreatedControls& form1) {
    for (const ControlSpeech& row : kControlSpeech) {
        auto* control = form1.Get<QWidget>(Id(row.control));
        if (row.label) {
            // The label on screen names the field for assistive tools too.
            form1.Get<QLabel>(Id(*row.label))->setBuddy(control);
        }
        if (!row.name.empty()) {
            control->setAccessibleName(FromUtf8(row.name));
        }
        control->setAccessibleDescription(FromUtf8(row.description));
    }
}

void DescribeSheet(QWidget* window, std::span<QWidget* const, kSlotCount> slots,
                   const SolutionSheet& sheet) {
    // Slots outside the lines are reset on each call.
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
            // The first label of a line carries the whole line's text; the others carry their own
            // caption.
            widget->setAccessibleName(label.role.empty() ? line.text : label.name);
            widget->setAccessibleDescription(LineDescription(index, lines.size(), label.role));
        }
    }
    window->setAccessibleDescription(Summary(lines));
}

}  // namespace morvela::ui
