// A hand for the dialogs the notebook window opens, as a user would answer them, before the
// fixture's watch for unexpected modals sees them.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMetaObject>
#include <QObject>
#include <QPrintPreviewDialog>
#include <QString>

namespace morvela::ui::test {

// A save dialog is given a path and accepted, what it proposed noted; a print preview is looked at
// (a picture of it taken) and closed.
class DialogHand : public QObject {
  public:
    DialogHand() { qApp->installEventFilter(this); }
    ~DialogHand() override { qApp->removeEventFilter(this); }
    QString savePath;
    int saveDialogs = 0;
    int previews = 0;
    QString proposedFile;   // the last save dialog's, as it opened: folder and name
    QImage previewPicture;  // the last preview as shown

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show) {
            return false;
        }
        if (auto* dialog = qobject_cast<QFileDialog*>(watched)) {
            ++saveDialogs;
            proposedFile = dialog->selectedFiles().value(0);
            QMetaObject::invokeMethod(
                dialog,
                [dialog, path = savePath] {
                    dialog->selectFile(path);
                    // Typed whole, as a user types a path: a folder that is not there, where
                    // the dialog cannot go, included.
                    if (auto* name =
                            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
                        name->setText(path);
                    }
                    static_cast<QDialog*>(dialog)->accept();
                },
                Qt::QueuedConnection);
        } else if (auto* preview = qobject_cast<QPrintPreviewDialog*>(watched)) {
            ++previews;
            QMetaObject::invokeMethod(
                preview,
                [this, preview] {
                    previewPicture = preview->grab().toImage();
                    preview->reject();
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

}  // namespace morvela::ui::test
