/*
 * Keeps one table of the notebook's part switches. Each row ties together a checkbox object name,
 * the caption and tip texts, a pointer to the WriteupOptions member the switch sets, and the
 * settings key that member is stored under. NotebookSwitches hands out the table in order, so a
 * caller that builds checkboxes by walking it can pair the i-th box with the i-th row.
 * RememberedOptions and RememberOptions read and write every member through the same member
 * pointers and keys.
 */
#include "notebook/notebook_switches.h"

#include <QSettings>
#include <array>

#include "ui/ui_texts.h"
#include "ui/utf8.h"

namespace morvela::ui {
namespace {

using writeup::WriteupOptions;

// The row order is the order the window builds its checkboxes in and pairs them by index. Each key
// must differ from the others, or two options would share one stored value.
constexpr std::array kSwitches{
    SwitchRow{"SecondFormulaSwitch", texts::kSwitchSecondFormula, texts::kTipSecondFormula,
              &WriteupOptions::secondFormula, "notebook/secondFormula"},
    SwitchRow{"VietaGuessSwitch", texts::kSwitchVietaGuess, texts::kTipVietaGuess,
              &WriteupOptions::vietaGuess, "notebook/vietaGuess"},
    SwitchRow{"ShortcutsSwitch", texts::kSwitchShortcuts, texts::kTipShortcuts,
              &WriteupOptions::coefficientShortcuts, "notebook/coefficientShortcuts"},
    SwitchRow{"CompletingSquareSwitch", texts::kSwitchCompletingSquare, texts::kTipCompletingSquare,
              &WriteupOptions::completingSquare, "notebook/completingSquare"},
    SwitchRow{"VietaCheckSwitch", texts::kSwitchVietaCheck, texts::kTipVietaCheck,
              &WriteupOptions::vietaCheck, "notebook/vietaCheck"},
    SwitchRow{"SubstitutionCheckSwitch", texts::kSwitchSubstitution, texts::kTipSubstitution,
              &WriteupOptions::substitutionCheck, "notebook/substitutionCheck"},
    SwitchRow{"ComplexRootsSwitch", texts::kSwitchComplexRoots, texts::kTipComplexRoots,
              &WriteupOptions::complexRoots, "notebook/complexRoots"},
    SwitchRow{"DiscriminantPathSwitch", texts::kSwitchDiscriminantPath, texts::kTipDiscriminantPath,
              &WriteupOptions::discriminantPath, "notebook/discriminantPath"},
    SwitchRow{"IntervalMethodSwitch", texts::kSwitchIntervalMethod, texts::kTipIntervalMethod,
              &WriteupOptions::intervalMethod, "notebook/intervalMethod"},
    SwitchRow{"GraphicalMethodSwitch", texts::kSwitchGraphical, texts::kTipGraphical,
              &WriteupOptions::graphicalMethod, "notebook/graphicalMethod"},
    SwitchRow{"GraphSwitch", texts::kSwitchGraph, texts::kTipGraph, &WriteupOptions::graph,
              "notebook/graph"},
};

// The user's settings of the program, under its name (~/.config/Morvela/Morvela.conf).
QSettings Settings() {
    // The organization name and the application name are both the program's name, so every call
    // here opens the same settings store.
    return QSettings(QSettings::UserScope, FromUtf8(texts::kProgramName),
                     FromUtf8(texts::kProgramName));
}

}  // namespace

std::span<const SwitchRow> NotebookSwitches() {
    // The span views a static array, so it stays valid for the whole run.
    return kSwitches;
}

WriteupOptions RememberedOptions() {
    const QSettings settings = Settings();
    WriteupOptions options;
    // The member's current value, which is the WriteupOptions default, is passed as the fallback.
    // A key that was never stored therefore keeps that default, and a stored value goes through
    // QVariant::toBool.
    for (const SwitchRow& row : kSwitches) {
        options.*row.part =
            settings.value(QString::fromLatin1(row.settingsKey), options.*row.part).toBool();
    }
    return options;
}

void RememberOptions(const WriteupOptions& options) {
    QSettings settings = Settings();
    for (const SwitchRow& row : kSwitches) {
        // QSettings commits these values no later than its destruction at the end of this call.
        settings.setValue(QString::fromLatin1(row.settingsKey), options.*row.part);
    }
}

}  // namespace morvela::ui
