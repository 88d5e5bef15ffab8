// A hand for the dialogs the notebook window opens, as a user would answer them, before the
// fixture's watch for unexpected modals sees them.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMetaObject>
#include <QObject>
#include <QPrintPreviewDialog>
#include <QString>

namespace morvela::ui::test {

// A save dialog is given a path and accepted, a print preview is looked at and closed.
class DialogHand : public QObject {
  public:
    DialogHand() { qApp->installEventFilter(this); }
    ~DialogHand() override { qApp->removeEventFilter(this); }
    QString savePath;
    int saveDialogs = 0;
    int previews = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show) {
            return false;
        }
        if (auto* dialog = qobject_cast<QFileDialog*>(watched)) {
            ++saveDialogs;
            QMetaObject::invokeMethod(
                dialog,
                [dialog, path = savePath] {
                    // Typed into the name field, as a user does: selectFile() makes a path
                    // relative to the folder shown when its own folder does not exist, and the
                    // folder the dialog shows first depends on the dialogs before it.
                    if (auto* name =
                            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
                        name->setText(path);
                    } else {
                        dialog->selectFile(path);
                    }
                    static_cast<QDialog*>(dialog)->accept();
                },
                Qt::QueuedConnection);
        } else if (auto* preview = qobject_cast<QPrintPreviewDialog*>(watched)) {
            ++previews;
            QMetaObject::invokeMethod(preview, &QDialog::reject, Qt::QueuedConnection);
        }
        return false;
    }
};

}  // namespace morvela::ui::test
