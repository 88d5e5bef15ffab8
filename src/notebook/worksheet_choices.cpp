/*
 * Saves and restores the worksheet choices in the user's settings. RememberWorksheet writes the
 * kinds as the command line's list text, the variant count, the roots kind by its row's name and
 * the solutions flag. RememberedWorksheet reads each back and keeps the WorksheetChoices default
 * for kinds, variants or roots whose stored value is missing or unreadable.
 */
#include "notebook/worksheet_choices.h"

#include <QSettings>
#include <variant>

#include "ui/ui_texts.h"
#include "ui/utf8.h"

namespace morvela::ui {
namespace {

const QString kKindsKey = QStringLiteral("worksheet/kinds");
const QString kVariantsKey = QStringLiteral("worksheet/variants");
const QString kRootsKey = QStringLiteral("worksheet/roots");
const QString kSolutionsKey = QStringLiteral("worksheet/solutions");

QSettings ProgramSettings() {
    return QSettings(QSettings::UserScope, FromUtf8(texts::kProgramName),
                     FromUtf8(texts::kProgramName));
}

}  // namespace

WorksheetChoices RememberedWorksheet() {
    WorksheetChoices choices;
    const QSettings settings = ProgramSettings();
    // Kept in the command line's own words, and read as it reads them: a value spoilt by hand
    // leaves the default.
    const auto kinds =
        worksheet::ReadKindList(settings.value(kKindsKey, QString()).toString().toStdString());
    if (const auto* read = std::get_if<std::vector<worksheet::KindCount>>(&kinds)) {
        choices.kinds = *read;
    }
    // A missing or non-numeric value reads as 0, which fails the range check. So 0, or anything
    // above kMaxVariants, keeps the default.
    const qulonglong variants = settings.value(kVariantsKey, 0).toULongLong();
    if (variants >= 1 && variants <= worksheet::kMaxVariants) {
        choices.variants = variants;
    }
    // A name that matches no roots kind gives nothing and keeps the default.
    if (const auto roots =
            worksheet::RootsNamed(settings.value(kRootsKey).toString().toStdString())) {
        choices.roots = *roots;
    }
    // An absent flag reads as false.
    choices.solutions = settings.value(kSolutionsKey, false).toBool();
    return choices;
}

void RememberWorksheet(const WorksheetChoices& choices) {
    QSettings settings = ProgramSettings();
    settings.setValue(kKindsKey, QString::fromStdString(worksheet::KindListText(choices.kinds)));
    settings.setValue(kVariantsKey, static_cast<qulonglong>(choices.variants));
    // Roots are stored by the matching row's name, not its index. If no row matches, the key keeps
    // whatever it held before.
    for (const worksheet::RootsRow& row : worksheet::kRootsKinds) {
        if (row.roots == choices.roots) {
            settings.setValue(
                kRootsKey,
                QString::fromUtf8(row.name.data(), static_cast<qsizetype>(row.name.size())));
        }
    }
    settings.setValue(kSolutionsKey, choices.solutions);
}

}  // namespace morvela::ui
