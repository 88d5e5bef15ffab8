// Copying and printing the worked solution from the main window: the solution area's menu and its
// shortcuts, what they put on the clipboard, and the printed exercise-book page.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "notebook/page_choices.h"
#include "notebook/writeup_page.h"
#include "solver/writeup/compose.h"
#include "solver/writeup/render/html_text.h"
#include "solver/writeup/render/plain_text.h"
#include "support/composed.h"
#include "ui_fixture.h"

using morvela::ui::test::WindowFixture;
namespace writeup = morvela::writeup;

namespace {

// Put on the clipboard by init() before every test function and data row; a comparison against it
// proves that a key press or menu click copied nothing.
const QString kSentinel = QStringLiteral("clipboard before the test");
// PDFs and the PNG pages rendered from them are written here; initTestCase creates the directory,
// and the files are left in place after the run.
const QString kOutDir = QStringLiteral(MORVELA_SCREENSHOT_DIR);

// What the window copies: the model solution of the fields, without the graph.
std::optional<writeup::WorkedSolution> Composed(const QString& a, const QString& b,
                                                const QString& c) {
    // ComposedFor takes standard strings; it returns nullopt when the three texts give no worked
    // solution.
    const std::string sa = a.toStdString(), sb = b.toStdString(), sc = c.toStdString();
    return morvela::testing::ComposedFor({sa, sb, sc});
}

// What the window prints: the same solution with the graph after the answer.
std::optional<writeup::WorkedSolution> Printed(const QString& a, const QString& b,
                                               const QString& c) {
    const std::string sa = a.toStdString(), sb = b.toStdString(), sc = c.toStdString();
    // Solves on its own SolverState rather than through the window, so the result does not depend
    // on what the test has already typed or solved.
    morvela::SolverState state;
    const morvela::SolveOutcome outcome = morvela::SolveCommand(state, {sa, sb, sc});
    // solved is empty when the coefficients give no solution, for example when a is zero; the
    // caller then sees nullopt.
    if (!outcome.solved) {
        return std::nullopt;
    }
    // Composed from the solver's own texts for the fields, with default WriteupOptions.
    return writeup::ComposeFieldsSolution(outcome.solved->texts, writeup::WriteupOptions{});
}

// Dereferences the optional without a check, so callers pass only coefficients that compose; the
// result is the exact text the clipboard must hold.
QString PlainText(const QString& a, const QString& b, const QString& c) {
    return QString::fromStdString(writeup::RenderPlainText(*Composed(a, b, c)));
}

// Reads only the plain text; the tests that also check HTML read mimeData() directly.
QString ClipboardText() {
    return QGuiApplication::clipboard()->text();
}

// Counts print dialogs as they open and cancels each, as a user would.
class PrintDialogCatcher : public QObject {
  public:
    // Filters the whole application, so it also sees a dialog that a slot creates while the window
    // handles Ctrl+P.
    PrintDialogCatcher() { qApp->installEventFilter(this); }
    // Number of print dialogs shown while this catcher existed.
    int seen = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* dialog = qobject_cast<QPrintDialog*>(watched)) {
                ++seen;
                // Queued so the reject runs from the dialog's own modal loop after it has shown;
                // exec() then returns, and so does the key press or click that opened it.
                QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
            }
        }
        // Never consumes the event, so the dialog still shows normally.
        return false;
    }
};

// Answers the print dialog as a user printing to a PDF file does.
class PrintToFileHand : public QObject {
  public:
    // The filter is removed again in the destructor, so in a loop each iteration's hand answers
    // only its own print.
    explicit PrintToFileHand(QString pdf) : pdf_(std::move(pdf)) { qApp->installEventFilter(this); }
    ~PrintToFileHand() override { qApp->removeEventFilter(this); }
    // Number of print dialogs this hand has answered.
    int seen = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* dialog = qobject_cast<QPrintDialog*>(watched)) {
                ++seen;
                // Queued for the same reason as in PrintDialogCatcher: the widgets are changed and
                // the dialog accepted only once its modal loop is running.
                QMetaObject::invokeMethod(
                    dialog,
                    [dialog, pdf = pdf_] {
                        // The dialog's own choice, «Print to File (PDF)», and the file's name.
                        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
                        // The combo box and line edit are found by object name; if either is
                        // missing, the dialog is still accepted with its current settings, so the
                        // test never hangs on an open dialog.
                        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
                        if (printers != nullptr && name != nullptr) {
                            // The last entry of the printer list is taken as the PDF choice named
                            // in the comment above.
                            printers->setCurrentIndex(printers->count() - 1);
                            name->setText(pdf);
                        }
                        // Accepting starts the print, which writes the file before the key click
                        // that opened the dialog returns.
                        dialog->accept();
                    },
                    Qt::QueuedConnection);
            }
        }
        // As in the catcher, the Show event is passed on untouched.
        return false;
    }

  private:
    // Path of the PDF typed into the dialog's file name field.
    QString pdf_;
};

// Dark strokes only: gray under 110 of 255. IsGridBlue needs gray above 150, so no pixel counts as
// both ink and grid blue.
bool IsInk(QRgb pixel) {
    return qGray(pixel) < 110;
}

// Light blue only, for example (220, 230, 250): blue 250 is above 200, 250 − 220 = 30 is above 12,
// and qGray is 229; pure white fails, because its blue minus red is 0.
bool IsGridBlue(QRgb pixel) {
    return qBlue(pixel) > 200 && qBlue(pixel) - qRed(pixel) > 12 && qGray(pixel) > 150;
}

// The longest horizontal run of ink pixels in the picture.
int LongestInkRun(const QImage& image) {
    // Scans every row; a run is never carried over from the end of one row to the start of the
    // next.
    int longest = 0;
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x < image.width(); ++x) {
            // Any pixel that is not ink ends the run, so one light pixel in a bar splits it into
            // two shorter runs.
            run = IsInk(image.pixel(x, y)) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

// Renders the first pages of a PDF into PNG files beside it; returns their paths.
QStringList RenderPdf(const QString& pdf, const QString& stem) {
    // Uses poppler's pdftoppm from the PATH; without it the list is empty, and every caller's page
    // check then fails.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (tool.isEmpty()) {
        qWarning("pdftoppm not found: scripts/setup installs poppler-utils");
        return {};
    }
    QProcess process;
    // At 100 dots per inch, one PNG per page, named from the stem followed by a hyphen and the
    // page number.
    process.start(tool,
                  {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"), pdf, stem});
    // Waits up to 60 seconds; a timeout or a nonzero exit code gives an empty list.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        qWarning("pdftoppm failed: %s", process.readAllStandardError().constData());
        return {};
    }
    const QFileInfo stemInfo(stem);
    // Any stem-*.png beside the stem is listed, including files left by an earlier run; callers
    // that count pages call RemovePages first.
    QStringList pages;
    for (const QFileInfo& file :
         QDir(stemInfo.path())
             .entryInfoList({stemInfo.fileName() + QStringLiteral("-*.png")}, QDir::Files,
                            QDir::Name)) {
        // Sorted by name, so front() is the first page.
        pages << file.filePath();
    }
    return pages;
}

void PrintToPdf(const writeup::WorkedSolution& solution, const QString& pdf,
                QPageSize::PageSizeId size) {
    // Removes any old PDF first, so a print that writes nothing cannot leave an earlier file to be
    // rendered.
    QFile::remove(pdf);
    // Prints straight to a PDF printer with no dialog, through the same ui routine the tests name,
    // at the chosen page size.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(size));
    morvela::ui::PrintWorkedSolution(solution, printer);
}

// Deletes the stem's earlier PNG pages, so RenderPdf then lists only the pages of the PDF just
// printed.
void RemovePages(const QString& stem) {
    const QFileInfo stemInfo(stem);
    QDir dir(stemInfo.path());
    for (const QString& name : dir.entryList({stemInfo.fileName() + QStringLiteral("-*.png")})) {
        dir.remove(name);
    }
}

}  // namespace

// Each test function, and each of its data rows, gets a fresh window from init() and has it torn
// down in cleanup().
class WriteupWindowTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() {
        // Runs once, before any test function.
        QVERIFY(QDir().mkpath(kOutDir));
        // The user's settings stay untouched.
        QStandardPaths::setTestModeEnabled(true);
        // The directory lives as long as the test object, so the settings path stays valid for
        // every test function.
        QVERIFY(settingsDir_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
    }
    // The window is set up first and the clipboard is filled with the sentinel afterwards.
    void init() {
        fx_.SetUp();
        QGuiApplication::clipboard()->setText(kSentinel);
    }
    // Closes the window that init() set up.
    void cleanup() { fx_.TearDown(); }

    void disabledWithoutSheet();
    void copyFollowsTheSheetShown();
    void menuOpensOnTheSolutionAreaOnly_data();
    void menuOpensOnTheSolutionAreaOnly();
    void menuCopyGivesTextAndHtml_data();
    void menuCopyGivesTextAndHtml();
    void copyKeyLeavesSelectedFieldTextAlone_data();
    void copyKeyLeavesSelectedFieldTextAlone();
    void printKeyOpensThePrintDialog();
    void printGoesOnThePaperTheNotebookChose();
    void drawnBarsAndRadicals_data();
    void drawnBarsAndRadicals();
    void printedPageIsAnExerciseBookPage();
    void longSolutionGoesOnToNextPage();

  private:
    // Looks up a window action by object name; a missing action stops the whole run with qFatal
    // instead of returning null.
    QAction* Action(const char* name) const {
        auto* action = fx_.form()->findChild<QAction*>(QString::fromLatin1(name));
        if (action == nullptr) {
            qFatal("no action %s", name);
        }
        return action;
    }
    // Right-clicks a control and returns the solution menu if it opened.
    QMenu* RightClick(QWidget* target, QPoint pos) {
        // Through the window, which turns a right press into a context menu request.
        QTest::mouseClick(fx_.form()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                          target == fx_.form() ? pos : target->mapTo(fx_.form(), pos));
        // The solution menu is recognised by its object name; any other popup, such as a line
        // edit's own context menu, is closed and reported as nullptr.
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (popup != nullptr && popup->objectName() != QStringLiteral("SolutionMenuPopup")) {
            popup->close();  // a field's own menu
            return nullptr;
        }
        return popup;
    }
    // Gives the control focus first, so Ctrl+C reaches it as it would reach a user's focused
    // control.
    void PressCopyIn(const char* name) {
        QWidget* target = fx_.Find(name);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
    }

    // The window under test, set up and torn down around each test.
    WindowFixture fx_;
    // Temporary settings directory used from initTestCase on.
    QTemporaryDir settingsDir_;
};

// Runs on a fresh window on which nothing has been solved yet.
void WriteupWindowTest::disabledWithoutSheet() {
    QVERIFY(!Action("CopySolution")->isEnabled());
    QVERIFY(!Action("PrintSolution")->isEnabled());

    // Copy and print wait for a sheet; the notebook, which solves anything typed, does not.
    QMenu* menu = RightClick(fx_.form(), QPoint(235, 160));
    // The menu itself opens even without a sheet.
    QVERIFY(menu != nullptr);
    for (QAction* action : menu->actions()) {
        // Of the menu's items, only DetailedSolution is enabled.
        QCOMPARE(action->isEnabled(), action->objectName() == QStringLiteral("DetailedSolution"));
    }
    menu->close();

    // The shortcuts do nothing either.
    PrintDialogCatcher catcher;
    // Ctrl+C and Ctrl+P both go to the focused coefficient field.
    PressCopyIn("Text1");
    QTest::keyClick(fx_.Find("Text1"), Qt::Key_P, Qt::ControlModifier);
    // Leaves time for a dialog that would open, so a count of 0 means none opened.
    QTest::qWait(50);
    QCOMPARE(ClipboardText(), kSentinel);
    QCOMPARE(catcher.seen, 0);

    // A solve that gives no sheet leaves them disabled.
    fx_.Solve("0", "3", "-5");
    // a = 0 gives exactly one message box text and no sheet.
    QCOMPARE(fx_.watch().TakeBoxTexts().size(), 1);
    QVERIFY(!Action("CopySolution")->isEnabled());
}

// The copy comes from the sheet that was last shown, not from the fields' current texts.
void WriteupWindowTest::copyFollowsTheSheetShown() {
    fx_.Solve("2", "3", "-5");
    QVERIFY(Action("CopySolution")->isEnabled());
    QVERIFY(Action("PrintSolution")->isEnabled());
    // The expected text is composed from the same coefficients, independently of the window.
    const QString first = PlainText("2", "3", "-5");

    // Failed solves keep the sheet, and with it what is copied.
    fx_.Solve("abc", "3", "-5", "Text1");
    // A text that is not a number gives one message box, and the sheet stays.
    QCOMPARE(fx_.watch().TakeBoxTexts().size(), 1);
    // Brings the window back after the message box, so the next solve and key presses reach it.
    QVERIFY(fx_.Activate());
    fx_.Solve("0", "3", "-5", "Text1");
    // For a = 0 the message is this one, about A not being allowed to be zero.
    QCOMPARE(fx_.watch().TakeBoxTexts(),
             QStringList{QStringLiteral("Переменная A не должна быть равна нулю.")});
    QVERIFY(fx_.Activate());
    QVERIFY(Action("CopySolution")->isEnabled());
    QVERIFY(Action("PrintSolution")->isEnabled());
    PressCopyIn("Text1");
    // After both failed solves, the copy is still the sheet of 2, 3, −5.
    QCOMPARE(ClipboardText(), first);

    // Fields typed into after the solve do not change the sheet, nor the copy.
    fx_.Enter("Text1", QStringLiteral("5"));
    fx_.Enter("Text3", QStringLiteral("1"));
    QGuiApplication::clipboard()->setText(kSentinel);
    PressCopyIn("Text3");
    QCOMPARE(ClipboardText(), first);

    // The next solve that shows a sheet is the one copied.
    fx_.PressKey(fx_.Find("Text3"), Qt::Key_Return);
    // Return in Text3 solved 5, 3, 1, and its sheet is now the one copied.
    PressCopyIn("Text3");
    QCOMPARE(ClipboardText(), PlainText("5", "3", "1"));
    // Shows that the copy changed, not only that it matches.
    QVERIFY(ClipboardText() != first);
}

// Each row right-clicks one control at a point given in that control's own coordinates.
void WriteupWindowTest::menuOpensOnTheSolutionAreaOnly_data() {
    // Object name of the control; Form1 stands for the window's form itself.
    QTest::addColumn<QString>("target");
    QTest::addColumn<QPoint>("pos");  // in the target
    QTest::addColumn<bool>("opens");
    // Rows that open the menu lie in the solution area: its labels and the bare form beside them.
    QTest::newRow("equation line") << "Label8" << QPoint(20, 8) << true;
    QTest::newRow("fraction numerator") << "Label10" << QPoint(40, 8) << true;
    // The bare form down to y = 246 belongs to the solution area; y = 252 in the row below is
    // already under the separator.
    QTest::newRow("bare surface beside the lines") << "Form1" << QPoint(460, 150) << true;
    QTest::newRow("bare surface just above the separator") << "Form1" << QPoint(300, 246) << true;
    // The rows below must not open the solution menu; for a field, RightClick closes the field's
    // own menu and reports nullptr.
    QTest::newRow("title band") << "Label1" << QPoint(100, 15) << false;
    QTest::newRow("input frame") << "Frame1" << QPoint(5, 5) << false;
    QTest::newRow("coefficient field") << "Text1" << QPoint(10, 8) << false;
    QTest::newRow("below the separator") << "Form1" << QPoint(300, 252) << false;
    QTest::newRow("authorship line") << "Label6" << QPoint(20, 8) << false;
    QTest::newRow("solve button") << "Command1" << QPoint(20, 8) << false;
}

// Runs after a solve, so every item of the menu must be enabled.
void WriteupWindowTest::menuOpensOnTheSolutionAreaOnly() {
    QFETCH(QString, target);
    QFETCH(QPoint, pos);
    QFETCH(bool, opens);
    fx_.Solve("2", "3", "-5");
    // The form is not found by name, so Form1 is mapped to the form directly.
    QWidget* widget = target == QStringLiteral("Form1") ? fx_.form() : fx_.Find(qPrintable(target));
    // A hidden control would receive no click, and the row would test nothing.
    QVERIFY(widget->isVisible());

    QMenu* menu = RightClick(widget, pos);
    QCOMPARE(menu != nullptr, opens);
    if (menu == nullptr) {
        return;
    }
    QStringList items;
    for (QAction* action : menu->actions()) {
        QVERIFY(action->isEnabled());
        // Each item as its text and portable shortcut, for example "Копировать решение | Ctrl+C".
        items << action->text() + QStringLiteral(" | ") +
                     action->shortcut().toString(QKeySequence::PortableText);
    }
    // The exact items and their order, three in all.
    QCOMPARE(items, (QStringList{QStringLiteral("Копировать решение | Ctrl+C"),
                                 QStringLiteral("Печать… | Ctrl+P"),
                                 QStringLiteral("Подробное решение… | Ctrl+R")}));
    menu->close();
}

// The fields' texts as the pupil typed them, written as one model solution in the school's
// notation: the minus sign «−», «·», the decimal comma, each root once; no sheet line, no graph.
void WriteupWindowTest::menuCopyGivesTextAndHtml_data() {
    // The three coefficient texts, typed into the fields as given.
    QTest::addColumn<QStringList>("abc");
    // Copied text split at line breaks, without the final one.
    QTest::addColumn<QStringList>("copied");  // the text's lines
    // D = 9 + 40 = 49 and √49 = 7, so x = (−3 ± 7)/4 gives −10/4 = −5/2 and 4/4 = 1; exact roots
    // have no ≈ part.
    QTest::newRow("two rational roots")
        << QStringList{"2", "3", "-5"}
        << QStringList{"2x² + 3x − 5 = 0",
                       "a = 2, b = 3, c = −5",
                       "D = b² − 4ac = 3² − 4 · 2 · (−5) = 9 + 40 = 49",
                       "D > 0, значит, уравнение имеет два корня.",
                       "x₁ = (−3 − 7)/(2 · 2) = −10/4 = −5/2",
                       "x₂ = (−3 + 7)/(2 · 2) = 4/4 = 1",
                       "Ответ: x₁ = −5/2; x₂ = 1"};
    // D = 52 = 4 · 13, so √52 = 2√13, and dividing by 2 gives (1 ± √13)/3, with approximations to
    // two places after a comma.
    QTest::newRow("two irrational roots")
        << QStringList{"3", "-2", "-4"}
        << QStringList{"3x² − 2x − 4 = 0",
                       "a = 3, b = −2, c = −4",
                       "D = b² − 4ac = (−2)² − 4 · 3 · (−4) = 4 + 48 = 52",
                       "D > 0, значит, уравнение имеет два корня.",
                       "x₁ = (2 − √52)/(2 · 3) = (2 − 2√13)/6 = (1 − √13)/3 ≈ −0,87",
                       "x₂ = (2 + √52)/(2 · 3) = (2 + 2√13)/6 = (1 + √13)/3 ≈ 1,54",
                       "Ответ: x₁ = (1 − √13)/3; x₂ = (1 + √13)/3"};
    // D = −16 is negative, so no root lines follow, only the answer.
    QTest::newRow("no roots") << QStringList{"1", "2", "5"}
                              << QStringList{"x² + 2x + 5 = 0", "a = 1, b = 2, c = 5",
                                             "D = b² − 4ac = 2² − 4 · 1 · 5 = 4 − 20 = −16",
                                             "D < 0, значит, уравнение не имеет корней.",
                                             "Ответ: корней нет"};
    // Multiplying by 6 clears the denominators 2 and 3, giving 3x² + 2x − 6; the second root is
    // written with √19 first, not as (−1 + √19)/3.
    QTest::newRow("fractions typed")
        << QStringList{"1/2", "1/3", "-1"}
        << QStringList{"x²/2 + x/3 − 1 = 0",
                       "Умножим обе части уравнения на 6: 3x² + 2x − 6 = 0",
                       "a = 3, b = 2, c = −6",
                       "D = b² − 4ac = 2² − 4 · 3 · (−6) = 4 + 72 = 76",
                       "D > 0, значит, уравнение имеет два корня.",
                       "x₁ = (−2 − √76)/(2 · 3) = (−2 − 2√19)/6 = (−1 − √19)/3 ≈ −1,79",
                       "x₂ = (−2 + √76)/(2 · 3) = (−2 + 2√19)/6 = (√19 − 1)/3 ≈ 1,12",
                       "Ответ: x₁ = (−1 − √19)/3; x₂ = (√19 − 1)/3"};
    // ".5" as the pupil typed it is the decimal 0,5; a < 0 is made positive first.
    QTest::newRow("a decimal and a < 0")
        << QStringList{"-1/2", "1", ".5"}
        << QStringList{"−x²/2 + x + 0,5 = 0",
                       "Умножим обе части уравнения на −2: x² − 2x − 1 = 0",
                       "a = 1, b = −2, c = −1",
                       "D = b² − 4ac = (−2)² − 4 · 1 · (−1) = 4 + 4 = 8",
                       "D > 0, значит, уравнение имеет два корня.",
                       "x₁ = (2 − √8)/(2 · 1) = (2 − 2√2)/2 = 1 − √2 ≈ −0,41",
                       "x₂ = (2 + √8)/(2 · 1) = (2 + 2√2)/2 = 1 + √2 ≈ 2,41",
                       "Ответ: x₁ = 1 − √2; x₂ = 1 + √2"};
    // The sheet works in single precision and shows 16777216; the copy is of the texts, exact.
    QTest::newRow("past single precision")
        << QStringList{"1", "-16777217", "16777216"}
        << QStringList{"x² − 16777217x + 16777216 = 0",
                       "a = 1, b = −16777217, c = 16777216",
                       "D = b² − 4ac = (−16777217)² − 4 · 1 · 16777216 = 281475010265089 − "
                       "67108864 = 281474943156225",
                       "D > 0, значит, уравнение имеет два корня.",
                       "x₁ = (16777217 − 16777215)/(2 · 1) = 2/2 = 1",
                       "x₂ = (16777217 + 16777215)/(2 · 1) = 33554432/2 = 16777216",
                       "Ответ: x₁ = 1; x₂ = 16777216"};
}

// One row per data set, each on a fresh window.
void WriteupWindowTest::menuCopyGivesTextAndHtml() {
    QFETCH(QStringList, abc);
    QFETCH(QStringList, copied);
    fx_.Solve(abc[0], abc[1], abc[2]);

    // Label8 is an equation line, which the data above shows opens the menu.
    QMenu* menu = RightClick(fx_.Find("Label8"), QPoint(20, 8));
    QVERIFY(menu != nullptr);
    QAction* copy = Action("CopySolution");
    // Clicks the centre of the copy item, as a user would.
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(copy).center());
    // Choosing an item closes the menu.
    QVERIFY(!menu->isVisible());

    // The expected solution is composed without the window, from the same texts.
    const auto solution = Composed(abc[0], abc[1], abc[2]);
    QVERIFY(solution.has_value());
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data->hasText());
    QVERIFY(data->hasHtml());
    // The clipboard holds both the plain text and the HTML render of one solution.
    QCOMPARE(data->text(), QString::fromStdString(writeup::RenderPlainText(*solution)));
    QCOMPARE(data->html(), QString::fromStdString(writeup::RenderHtml(*solution)));
    QVERIFY(!data->html().contains(QStringLiteral("<img")));  // the graph is printed, not copied

    // Every line ends with a line break.
    QVERIFY(data->text().endsWith(u'\n'));
    // The final line break is chopped first, so the split yields no empty last line; lines are
    // compared one by one so a failure names the line that differs.
    const QStringList lines = data->text().chopped(1).split(u'\n');
    QCOMPARE(lines.size(), copied.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QCOMPARE(lines[i], copied[i]);
    }
}

// Ctrl+C copies the solution unless some field has selected text, whichever control has focus.
void WriteupWindowTest::copyKeyLeavesSelectedFieldTextAlone_data() {
    // Control that has focus when Ctrl+C is pressed.
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("selectIn");  // the field whose text is selected, if any
    QTest::addColumn<QString>("copied");    // "solution": the worked solution
    // The focused field's selection wins: the field copies its own text, −7, and nothing else.
    QTest::newRow("field with selection") << "Text2"
                                          << "Text2"
                                          << "-7";
    // With no selection, the field passes Ctrl+C on to the solution copy.
    QTest::newRow("field without selection") << "Text2"
                                             << ""
                                             << "solution";
    // A focused button does the same.
    QTest::newRow("button") << "Command3"
                            << ""
                            << "solution";
    // Text selected in a field without focus still blocks the solution copy: the clipboard keeps
    // the sentinel.
    QTest::newRow("button, another field selected") << "Command3"
                                                    << "Text1" << kSentinel;
}

void WriteupWindowTest::copyKeyLeavesSelectedFieldTextAlone() {
    QFETCH(QString, focus);
    QFETCH(QString, selectIn);
    QFETCH(QString, copied);
    // A sheet exists, so the solution copy is enabled in every row.
    fx_.Solve("1", "-7", "10");
    // Set after the solve, so only the Ctrl+C below can change the clipboard.
    QGuiApplication::clipboard()->setText(kSentinel);

    QWidget* target = fx_.Find(qPrintable(focus));
    target->setFocus();
    if (!selectIn.isEmpty()) {
        auto* field = fx_.Find<QLineEdit>(qPrintable(selectIn));
        // A focused field is selected with Ctrl+A as a user would; a field without focus cannot
        // take the keys and is selected directly.
        if (field == target) {
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        } else {
            field->selectAll();
        }
        QVERIFY(field->hasSelectedText());
    }
    // The key goes to the focused control, not necessarily to the field with the selection.
    QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);

    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // A solution copy carries HTML as well; a field's own copy carries plain text only.
    if (copied == QStringLiteral("solution")) {
        QCOMPARE(data->text(), PlainText("1", "-7", "10"));
        QVERIFY(data->hasHtml());
    } else {
        QCOMPARE(data->text(), copied);
        QVERIFY(!data->hasHtml());
    }
}

void WriteupWindowTest::printKeyOpensThePrintDialog() {
    PrintDialogCatcher catcher;
    fx_.Solve("3", "-2", "-4");
    // Ctrl+P from a coefficient field opens the dialog once, and the catcher cancels it.
    QTest::keyClick(fx_.Find("Text3"), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(catcher.seen, 1);
    // After the dialog, the window is activated again so the right-click below reaches it.
    QVERIFY(fx_.Activate());

    // The menu's item opens it too.
    QMenu* menu = RightClick(fx_.Find("Label8"), QPoint(20, 8));
    QVERIFY(menu != nullptr);
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                      menu->actionGeometry(Action("PrintSolution")).center());
    // The menu's Print item opens a second dialog.
    QCOMPARE(catcher.seen, 2);
}

// «Печать…» prints on the paper the notebook's switch chose: squared, or plain to save ink.
void WriteupWindowTest::printGoesOnThePaperTheNotebookChose() {
    using morvela::ui::Paper;
    // One solve, printed once on each paper.
    fx_.Solve("1", "-2", "-3");
    // Grid-blue pixel counts: index 0 for squared paper, index 1 for plain.
    int grid[2] = {0, 0};
    for (const Paper paper : {Paper::Squared, Paper::Plain}) {
        // Stores the paper choice before Ctrl+P, so the print in this iteration uses it.
        morvela::ui::RememberPaper(paper);
        const QString stem = kOutDir + (paper == Paper::Squared ? QStringLiteral("/printed-squared")
                                                                : QStringLiteral("/printed-plain"));
        // An old PDF removed here cannot pass for this print's output.
        QFile::remove(stem + QStringLiteral(".pdf"));
        // Answers only this iteration's dialog; its destructor removes its filter before the next
        // iteration installs a new one.
        PrintToFileHand hand(stem + QStringLiteral(".pdf"));
        // Needed after the previous iteration's dialog and rendering.
        QVERIFY(fx_.Activate());
        QTest::keyClick(fx_.Find("Text3"), Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(hand.seen, 1);
        // Earlier PNGs with the same stem may remain, but only front(), the first page, is used.
        const QStringList pages = RenderPdf(stem + QStringLiteral(".pdf"), stem);
        QVERIFY(!pages.isEmpty());
        const QImage page(pages.front());
        // Points at the counter for this paper.
        int& count = grid[paper == Paper::Squared ? 0 : 1];
        int ink = 0;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                // Booleans add as 0 or 1, so these are pixel counts.
                count += IsGridBlue(page.pixel(x, y));
                ink += IsInk(page.pixel(x, y));
            }
        }
        QVERIFY(ink > 1000);  // the solution is there either way
    }
    // Plain paper need not be free of blue, only well below squared: with 30000 blue pixels on
    // squared paper, plain must have fewer than 10000.
    QVERIFY2(grid[0] > 20000 && grid[1] < grid[0] / 3,
             qPrintable(QStringLiteral("%1 and %2").arg(grid[0]).arg(grid[1])));
}

// Each row paints one line of runs and says whether a long straight stroke must appear.
void WriteupWindowTest::drawnBarsAndRadicals_data() {
    using writeup::FractionRun;
    using writeup::RadicalRun;
    using writeup::Runs;
    using writeup::TextRun;
    QTest::addColumn<writeup::Runs>("runs");
    QTest::addColumn<bool>("drawnLine");  // a bar or an overbar longer than 10 mm
    // In the first three rows, the fraction bars and radical overbars are drawn as lines.
    QTest::newRow("fraction") << Runs{FractionRun({TextRun("12345")}, {TextRun("678")})} << true;
    QTest::newRow("radical") << Runs{RadicalRun({TextRun("12345")})} << true;
    QTest::newRow("radical over fraction")
        << Runs{RadicalRun({FractionRun({TextRun("12345")}, {TextRun("3")})})} << true;
    // The same content as plain characters draws no stroke anywhere near 10 mm.
    QTest::newRow("the same as text") << Runs{TextRun("√(12345/678)")} << false;
}

// Paints straight to an image, with no printer or PDF.
void WriteupWindowTest::drawnBarsAndRadicals() {
    QFETCH(writeup::Runs, runs);
    QFETCH(bool, drawnLine);
    // A small page at 200 dots per inch, without the grid's blue counting as ink.
    constexpr double kDotsPerMm = 200 / 25.4;
    // 100 × 40 mm at 200/25.4 ≈ 7.874 dots per mm gives 787 × 315 pixels.
    QImage page(QSize(qRound(100 * kDotsPerMm), qRound(40 * kDotsPerMm)), QImage::Format_RGB32);
    // 7874 dots per metre, so the painter's physical sizes match the image's millimetres.
    page.setDotsPerMeterX(qRound(kDotsPerMm * 1000));
    page.setDotsPerMeterY(qRound(kDotsPerMm * 1000));
    // A solution of a single Step line holding the row's runs.
    writeup::WorkedSolution solution;
    solution.lines.push_back({writeup::LineRole::Step, runs});
    {
        // The painter is ended by the scope's close before any pixel is read.
        QPainter painter(&page);
        QCOMPARE(morvela::ui::PaintWorkedPage(solution, 0, painter, QRectF(page.rect())),
                 std::size_t{1});
    }
    // 10 mm is about 79 pixels here; only a drawn bar or overbar is expected to make a horizontal
    // ink run that long.
    const int longest = LongestInkRun(page);
    QVERIFY2((longest > 10 * kDotsPerMm) == drawnLine, qPrintable(QString::number(longest)));
}

// The printed solution includes the graph and fits on one A4 page.
void WriteupWindowTest::printedPageIsAnExerciseBookPage() {
    // Printed, unlike Composed, includes the graph.
    const auto solution = Printed("3", "-2", "-4");
    QVERIFY(solution.has_value());
    const QString pdf = kOutDir + QStringLiteral("/writeup-page.pdf");
    const QString stem = kOutDir + QStringLiteral("/writeup-page");
    // Old pages removed, so the page count below is this print's alone.
    RemovePages(stem);
    PrintToPdf(*solution, pdf, QPageSize::A4);
    const QStringList pages = RenderPdf(pdf, stem);
    // The whole solution fits on one page.
    QCOMPARE(pages.size(), 1);

    const QImage image(pages.first());
    QVERIFY(!image.isNull());
    // A4 at 100 dots per inch.
    QVERIFY(qAbs(image.width() - 827) <= 1 && qAbs(image.height() - 1169) <= 1);
    // 100 / 25.4 ≈ 3.937 pixels per mm at pdftoppm's 100 dots per inch.
    constexpr double kDotsPerMm = 100 / 25.4;

    // nonWhite counts the grid as well as ink; ink counts only the dark strokes.
    qsizetype nonWhite = 0, ink = 0;
    QList<int> gridRows;
    for (int y = 0; y < image.height(); ++y) {
        int blue = 0;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Any colour other than pure white counts, however light.
            nonWhite += pixel != qRgb(255, 255, 255);
            ink += IsInk(pixel);
            blue += IsGridBlue(pixel);
        }
        // A horizontal grid line runs across the page, under the text where it crosses one.
        if (blue > image.width() / 2 && (gridRows.isEmpty() || gridRows.last() < y - 1)) {
            // A row right under the one last recorded is skipped, so a line two pixels thick
            // counts once.
            gridRows << y;
        }
    }
    // More than a twentieth of the page is not white: for 827 × 1169, that is over 48000 pixels.
    QVERIFY2(nonWhite > image.width() * image.height() / 20, qPrintable(QString::number(nonWhite)));
    // The writing itself adds more than 3000 dark pixels.
    QVERIFY2(ink > 3000, qPrintable(QString::number(ink)));
    // Grid lines 5 mm apart from top to bottom of the printable area.
    QVERIFY2(gridRows.size() > 50, qPrintable(QString::number(gridRows.size())));
    // With 5 mm ≈ 19.7 pixels, gaps of about 18 to 21 pixels between successive lines are
    // accepted.
    for (qsizetype i = 1; i < gridRows.size(); ++i) {
        const double step = (gridRows[i] - gridRows[i - 1]) / kDotsPerMm;
        QVERIFY2(step > 4.5 && step < 5.5, qPrintable(QString::number(step)));
    }
}

// The same solution with its graph, on a small A7 page, runs over onto further pages.
void WriteupWindowTest::longSolutionGoesOnToNextPage() {
    // The fractions row: its extra line for multiplying both sides makes the solution longer.
    const auto solution = Printed("1/2", "1/3", "-1");
    QVERIFY(solution.has_value());
    const QString pdf = kOutDir + QStringLiteral("/writeup-a7.pdf");
    const QString stem = kOutDir + QStringLiteral("/writeup-a7");
    // Stale pages would be counted by pages.size(), so they are removed first.
    RemovePages(stem);
    PrintToPdf(*solution, pdf, QPageSize::A7);
    const QStringList pages = RenderPdf(pdf, stem);
    // More than one page was printed.
    QVERIFY2(pages.size() > 1, qPrintable(QString::number(pages.size())));
    for (const QString& path : pages) {
        const QImage image(path);
        qsizetype ink = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                ink += IsInk(image.pixel(x, y));
            }
        }
        // Every page has writing on it: more than 100 ink pixels each.
        QVERIFY2(ink > 100, qPrintable(path));
    }
}

// QTEST_MAIN creates the application object the window and the clipboard need, then runs the test
// functions.
QTEST_MAIN(WriteupWindowTest)
#include "writeup_window_test.moc"
