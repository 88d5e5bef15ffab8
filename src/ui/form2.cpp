/*
 * Shows one line of factorization text in a fixed-size modal dialog built with CreateControls from
 * its own two-row table. The constructor sets the text and connects OK to accept; Escape is
 * swallowed, leaving OK as the way out.
 */
#include "ui/form2.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "ui/colours.h"
#include "ui/control_table.h"
#include "ui/ui_texts.h"
#include "ui/utf8.h"

namespace morvela::ui {
namespace {

constexpr int kWidthTwips = 6780;
constexpr int kHeightTwips = 945;

// The enumerators are also the rows' ids, 0 and 1.
enum Form2Control : ControlId { kOkButton, kFactorLine };

constexpr std::array kForm2Controls{
    ControlRow{kOkButton, "Command1", ControlKind::Button, kInWindow, 2760, 480, 1095, 375,
               FontKey::S, Qt::AlignHCenter, kButtonFace, kButtonText, texts::kOk,
               kTabStop | kDefaultButton},
    ControlRow{kFactorLine, "Label1", ControlKind::Label, kInWindow, 120, 120, 6495, 375,
               FontKey::S, Qt::AlignHCenter, kButtonFace, kButtonText, kNoCaption, kNoFlags},
};

}  // namespace

Form2::Form2(const QString& line, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(FromUtf8(texts::kFactorDialogTitle));
    setFixedSize(Twips(kWidthTwips), Twips(kHeightTwips));
    setPalette(FormPalette());
    setAutoFillBackground(true);
    setFont(MakeFont(FontKey::W));
    setModal(true);

    const CreatedControls controls = CreateControls(this, kForm2Controls);
    controls.Get<QLabel>(kFactorLine)->setText(line);
    auto* ok = controls.Get<QPushButton>(kOkButton);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    ok->setFocus();
}

void Form2::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();  // there is no cancel button
        return;
    }
    // Every other key, Enter included, goes to QDialog's own handling.
    QDialog::keyPressEvent(event);
}

}  // namespace morvela::ui
