// The notebook window's worksheet dialog as a teacher meets it: opened from the window's command,
// the kinds with their counts, the variants, the roots and «с решениями», remembered for the next
// time; the preview of the first page; no kind chosen leaves nothing to save; the saved PDF is
// the sheet of the choices and the code; the print preview shows it. The dialog lives in the
// module the program loads, and is found by its name.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTest>
#include <variant>

#include "dialog_hand.h"
#include "notebook/page_files.h"
#include "solver/worksheet/sheet_text.h"
#include "solver/worksheet/worksheet.h"
#include "ui/notebook_module.h"
#include "ui/ui_texts.h"
#include "ui/utf8.h"
#include "ui_fixture.h"

using morvela::ui::FromUtf8;
using morvela::ui::test::DialogHand;
using morvela::ui::test::IsolatedSettings;
using morvela::ui::test::NotebookOf;
using morvela::ui::test::WindowFixture;
namespace worksheet = morvela::worksheet;
namespace texts = morvela::ui::texts;

namespace {

// The output folder comes from a compile definition. It is created in initTestCase and receives
// the dialog's screenshot and the saved PDF.
const QString kOutDir = QStringLiteral(MORVELA_SCREENSHOT_DIR);

// A PDF without the time it was made.
QByteArray Undated(QByteArray pdf) {
    const qsizetype date = pdf.indexOf("/CreationDate (");
    // The text from the key's slash up to, but not including, the closing ')' is removed, so two
    // PDFs made at different times compare equal. A PDF without the key comes back unchanged.
    return date < 0 ? pdf : pdf.remove(date, pdf.indexOf(')', date) - date);
}

}  // namespace

class WorksheetDialogTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() {
        // Settings are redirected once per run, before any window can read them.
        QVERIFY(settings_.Isolate());
        QVERIFY(QDir().mkpath(kOutDir));
    }
    void init() {
        // Clearing before SetUp means each fresh window starts without choices that an earlier
        // test remembered.
        IsolatedSettings::Clear();
        fx_.SetUp();
    }
    void cleanup() {
        // The window is deleted before the settings are cleared, so anything it writes on closing
        // is wiped too.
        fx_.TearDown();
        IsolatedSettings::Clear();
    }

    void opensFromTheNotebookWithAPreview();
    void choicesAreRemembered();
    void noKindLeavesNothingToSave();
    void savesTheSheetOfTheChoicesAndTheCode();
    void printShowsThePreview();

  private:
    QWidget* Notebook() const { return NotebookOf(fx_); }
    // The dialog from the notebook window's command, the window opened first when it is not.
    QDialog* OpenDialog() {
        // The module is loaded, and the notebook opened on the main window, only when no notebook
        // window exists yet. A missing module stops the whole run through qFatal.
        if (Notebook() == nullptr) {
            QString error;
            morvela::ui::NotebookModule* module = morvela::ui::LoadNotebookModule(&error);
            if (module == nullptr) {
                qFatal("no module: %s", qPrintable(error));
            }
            module->OpenNotebook(fx_.form(), QString());
        }
        auto* action = Notebook()->findChild<QAction*>(QStringLiteral("Worksheet"));
        if (action == nullptr) {
            qFatal("no worksheet command");
        }
        // Triggering the command is expected to create or show the dialog as a child of the
        // notebook. It is then looked up by name, and may be null, which the tests check.
        action->trigger();
        return Notebook()->findChild<QDialog*>(QStringLiteral("WorksheetDialog"));
    }
    template <class T = QWidget>
    static T* In(QDialog* dialog, const QString& name) {
        T* found = dialog->findChild<T*>(name);
        if (found == nullptr) {
            qFatal("no %s in the worksheet dialog", qPrintable(name));
        }
        return found;
    }
    static QSpinBox* Count(QDialog* dialog, std::string_view kind) {
        return In<QSpinBox>(dialog, QStringLiteral("WorksheetCount_") + FromUtf8(kind));
    }
    static void Choose(QDialog* dialog, const std::vector<worksheet::KindCount>& kinds,
                       int variants, int roots, bool solutions) {
        for (const worksheet::KindRow& row : worksheet::kKinds) {
            int count = 0;
            for (const worksheet::KindCount& counted : kinds) {
                // The last entry for a kind wins, and a kind not listed is set to 0. For example,
                // {Vieta 3, Fractional 1} sets vieta to 3, fractional to 1, and every other kind,
                // full included, to 0.
                count = counted.kind == row.kind ? static_cast<int>(counted.count) : count;
            }
            Count(dialog, row.name)->setValue(count);
        }
        In<QSpinBox>(dialog, QStringLiteral("WorksheetVariants"))->setValue(variants);
        // roots is a position in the combo box, not a worksheet::Roots value.
        In<QComboBox>(dialog, QStringLiteral("WorksheetRoots"))->setCurrentIndex(roots);
        In<QCheckBox>(dialog, QStringLiteral("WorksheetSolutions"))->setChecked(solutions);
    }

    IsolatedSettings settings_;
    // settings_ is declared before fx_, so the temporary folder exists for as long as the fixture
    // does.
    WindowFixture fx_;
};

void WorksheetDialogTest::opensFromTheNotebookWithAPreview() {
    QDialog* dialog = OpenDialog();
    QVERIFY(dialog != nullptr);
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());  // the notebook stays at hand beside it
    QCOMPARE(Notebook()->findChild<QAction*>(QStringLiteral("Worksheet"))->text(),
             FromUtf8(texts::kWorksheet));
    // Every kind of the table, by its title.
    for (const worksheet::KindRow& row : worksheet::kKinds) {
        // Each count box is found by the kind's name, and its accessible name must be the kind's
        // title from the same table.
        QCOMPARE(Count(dialog, row.name)->accessibleName(), FromUtf8(row.title));
    }
    // Settings were cleared in init, so 2 full equations and 2 variants are what the dialog shows
    // with nothing remembered.
    QCOMPARE(Count(dialog, "full")->value(), 2);
    QCOMPARE(In<QSpinBox>(dialog, QStringLiteral("WorksheetVariants"))->value(), 2);
    const QPixmap preview = In<QLabel>(dialog, QStringLiteral("WorksheetPreview"))->pixmap();
    QVERIFY(!preview.isNull());
    QVERIFY(preview.height() > preview.width());  // a page upright
    QVERIFY(In<QPushButton>(dialog, QStringLiteral("WorksheetSavePdf"))->isEnabled());
    // Opened again, it is the same dialog.
    QCOMPARE(OpenDialog(), dialog);
    dialog->grab().save(kOutDir + QStringLiteral("/worksheet-dialog.png"));
}

void WorksheetDialogTest::choicesAreRemembered() {
    QDialog* dialog = OpenDialog();
    Choose(dialog, {{worksheet::Kind::Vieta, 3}, {worksheet::Kind::Fractional, 1}}, 4, 1, true);
    // Deleting the notebook window makes the next OpenDialog build a new window and dialog, which
    // can only show these choices by reading them from settings.
    delete Notebook();
    QVERIFY(Notebook() == nullptr);
    dialog = OpenDialog();  // in a new notebook window, a new dialog
    QCOMPARE(Count(dialog, "vieta")->value(), 3);
    QCOMPARE(Count(dialog, "fractional")->value(), 1);
    QCOMPARE(Count(dialog, "full")->value(), 0);
    QCOMPARE(In<QSpinBox>(dialog, QStringLiteral("WorksheetVariants"))->value(), 4);
    QCOMPARE(In<QComboBox>(dialog, QStringLiteral("WorksheetRoots"))->currentIndex(), 1);
    QVERIFY(In<QCheckBox>(dialog, QStringLiteral("WorksheetSolutions"))->isChecked());
    QSettings settings(QSettings::UserScope, QStringLiteral("Morvela"), QStringLiteral("Morvela"));
    // The stored list holds only the kinds with a nonzero count, in the table's order, and here a
    // count of 1 is written without ":1".
    QCOMPARE(settings.value(QStringLiteral("worksheet/kinds")).toString(),
             QStringLiteral("vieta:3,fractional"));
}

void WorksheetDialogTest::noKindLeavesNothingToSave() {
    QDialog* dialog = OpenDialog();
    // An empty list sets every count to 0, which is the case under test.
    Choose(dialog, {}, 2, 0, false);
    auto* message = In<QLabel>(dialog, QStringLiteral("WorksheetMessage"));
    QVERIFY(message->isVisible());
    QCOMPARE(message->text(), FromUtf8(texts::kWorksheetNoKinds));
    QVERIFY(In<QLabel>(dialog, QStringLiteral("WorksheetPreview"))->pixmap().isNull());
    QVERIFY(!In<QPushButton>(dialog, QStringLiteral("WorksheetSavePdf"))->isEnabled());
    QVERIFY(!In<QPushButton>(dialog, QStringLiteral("WorksheetPrint"))->isEnabled());
    // A single count change, with nothing else done, must hide the message and enable saving
    // again.
    Count(dialog, "product")->setValue(1);
    QVERIFY(!message->isVisible());
    QVERIFY(In<QPushButton>(dialog, QStringLiteral("WorksheetSavePdf"))->isEnabled());
}

void WorksheetDialogTest::savesTheSheetOfTheChoicesAndTheCode() {
    QDialog* dialog = OpenDialog();
    const std::vector<worksheet::KindCount> kinds{{worksheet::Kind::Full, 2},
                                                  {worksheet::Kind::Intervals, 1}};
    Choose(dialog, kinds, 3, 2, true);
    In<QLineEdit>(dialog, QStringLiteral("WorksheetCode"))->setText(QStringLiteral("7"));
    DialogHand hand;
    hand.savePath = kOutDir + QStringLiteral("/worksheet-saved.pdf");
    // The file is removed first, so reading it afterwards can only succeed if this click wrote it.
    QFile::remove(hand.savePath);
    QTest::mouseClick(In<QPushButton>(dialog, QStringLiteral("WorksheetSavePdf")), Qt::LeftButton);
    QCOMPARE(hand.saveDialogs, 1);
    QFile file(hand.savePath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The expected sheet is built from the same kinds, 3 variants and code 7. The test pairs combo
    // index 2 with Roots::Any, and solutions true is passed on to SheetPages.
    const auto sheet = worksheet::MakeSheet({kinds, 3, 7, worksheet::Roots::Any});
    QVERIFY(std::holds_alternative<worksheet::Sheet>(sheet));
    const QByteArray expected = morvela::ui::DocumentsFileBytes(
        worksheet::SheetPages(std::get<worksheet::Sheet>(sheet), true),
        morvela::ui::PageFormat::Pdf);
    // Both sides are compared without their creation date, since the two files were made at
    // different times.
    QCOMPARE(Undated(file.readAll()), Undated(expected));
}

void WorksheetDialogTest::printShowsThePreview() {
    QDialog* dialog = OpenDialog();
    DialogHand hand;
    // Print is clicked with the dialog's starting choices, so the page preview must be produced
    // exactly once and show a picture.
    QTest::mouseClick(In<QPushButton>(dialog, QStringLiteral("WorksheetPrint")), Qt::LeftButton);
    QCOMPARE(hand.previews, 1);
    QVERIFY(!hand.previewPicture.isNull());
}

QTEST_MAIN(WorksheetDialogTest)
#include "worksheet_dialog_test.moc"
