#include "ui/form2.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "ui/colours.h"
#include "ui/control_table.h"

namespace morvela::ui {
namespace {

constexpr int kWidthTwips = 6780;
constexpr int kHeightTwips = 945;

const std::array kControls{
    ControlRow{"Command1", ControlKind::Button, nullptr, 2760, 480, 1095, 375, FontKey::S,
               Qt::AlignHCenter, kButtonFace, kButtonText, "OK", kTabStop | kDefaultButton},
    ControlRow{"Label1", ControlKind::Label, nullptr, 120, 120, 6495, 375, FontKey::S,
               Qt::AlignHCenter, kButtonFace, kButtonText, nullptr, kNoFlags},
};

}  // namespace

Form2::Form2(const QString& line, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Разложение трёхчлена на множители"));
    setFixedSize(Twips(kWidthTwips), Twips(kHeightTwips));
    setPalette(FormPalette());
    setAutoFillBackground(true);
    setFont(MakeFont(FontKey::W));
    setModal(true);

    CreateControls(this, kControls);
    findChild<QLabel*>(QStringLiteral("Label1"))->setText(line);
    auto* ok = findChild<QPushButton*>(QStringLiteral("Command1"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    ok->setFocus();
}

void Form2::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();  // there is no cancel button
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace morvela::ui
