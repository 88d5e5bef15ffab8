// The notebook window checking the pupil's own solution: the mode made on its first use and left
// for the worked solution when that is asked for, the page following the editor keystroke by
// keystroke, the marks read out and drawn in red in the margin, the checker's message while the
// text cannot be checked, and the checked page copied, printed and saved.
//
// What a line's mark is and what the teacher's sentences say are the checker's: where a test
// needs them it names solutions whose marks are beyond doubt, or takes the checker's own words.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QTabBar>
#include <QTest>

#include "dialog_hand.h"
#include "margin_probe.h"
#include "notebook/checked_page.h"
#include "notebook/page_files.h"
#include "page_probe.h"
#include "solver/check/check.h"
#include "ui/application.h"
#include "ui/ui_texts.h"
#include "ui/utf8.h"
#include "ui_fixture.h"

using morvela::ui::FromUtf8;
using morvela::ui::test::DialogHand;
using morvela::ui::test::IsolatedSettings;
using morvela::ui::test::NotebookOf;
using morvela::ui::test::WaitActive;
using morvela::ui::test::WindowFixture;
namespace check = morvela::check;
namespace texts = morvela::ui::texts;

namespace {

const QString kTask = QStringLiteral("x² − 5x + 6 = 0");
const QStringList kRightSolution{kTask, QStringLiteral("D = 25 − 24 = 1"),
                                 QStringLiteral("x₁ = 2, x₂ = 3"),
                                 QStringLiteral("Ответ: x₁ = 2; x₂ = 3")};
// Words, which no checker judges.
const QStringList kWordsOnly{kTask, QStringLiteral("Решим через дискриминант.")};

// The checker's own report of a text, which the window must show as it is.
check::Report ReportOf(const QString& text) {
    check::CheckResult result = check::CheckSolution(text.toStdString());
    if (!result.report) {
        qFatal("the checker did not read «%s»", qPrintable(text));
    }
    return *result.report;
}

QString Marked(std::string_view word, const QString& line) {
    return FromUtf8(word) + QStringLiteral(": ") + line;
}

}  // namespace

class CheckingWindowTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(settings_.Isolate());
        QVERIFY(QDir().mkpath(morvela::ui::test::kOutDir));
    }
    void init() { fx_.SetUp(); }
    void cleanup() { fx_.TearDown(); }

    void madeOnFirstUseAndSwitchedBack();
    void followsTheMainWindowButGivesWayToTheWorkedSolution();
    void pageFollowsEveryKeystroke();
    void marksStandInRedInTheMarginOnScreen();
    void rightSolutionIsMarkedRight();
    void wrongLineIsExplainedUntilItIsPutRight();
    void uncheckableTextIsSaidAndTheLastPageGreyed();
    void checkedPageIsCopiedPrintedAndSaved();
    void pictureOfTheCheckingWindow();

  private:
    QWidget* Notebook() const { return NotebookOf(fx_); }
    template <class T = QWidget>
    T* InNotebook(const char* name) const {
        return morvela::ui::test::InNotebook<T>(fx_, name);
    }
    QPlainTextEdit* Editor() const { return InNotebook<QPlainTextEdit>("CheckEditor"); }
    void OpenNotebook() {
        morvela::ui::OpenArguments(*fx_.form(),
                                   {QStringLiteral("morvela"), QStringLiteral("x^2 - 5x + 6 = 0")});
        QVERIFY(Notebook() != nullptr && Notebook()->isVisible());
        QVERIFY(WaitActive(Notebook()));
    }
    void ClickTab(int tab) {
        auto* tabs = InNotebook<QTabBar>("NotebookModes");
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(tab).center());
    }
    void StartChecking() {
        OpenNotebook();
        ClickTab(1);
        QVERIFY(Editor()->isVisible());
    }
    // The lines typed into the editor one after another, as a pupil does.
    void TypeLines(const QStringList& lines) {
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0) {
                QTest::keyClick(Editor(), Qt::Key_Return);
            }
            morvela::ui::test::TypeText(Editor(), lines[i]);
        }
    }
    QStringList PageLines() const {
        QAccessibleInterface* page =
            QAccessible::queryAccessibleInterface(InNotebook("NotebookPage"));
        QStringList lines;
        for (int i = 0; i < page->childCount(); ++i) {
            lines << page->child(i)->text(QAccessible::Name);
        }
        return lines;
    }
    QString Verdict() const {
        return QString::fromStdString(ReportOf(Editor()->toPlainText()).verdictText);
    }

    WindowFixture fx_;
    IsolatedSettings settings_;
};

void CheckingWindowTest::madeOnFirstUseAndSwitchedBack() {
    OpenNotebook();
    QVERIFY(Notebook()->findChild<QPlainTextEdit*>() == nullptr);
    QVERIFY(Notebook()->findChild<QLabel*>(QStringLiteral("CheckMessage")) == nullptr);
    auto* tabs = InNotebook<QTabBar>("NotebookModes");
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Подробное решение"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Проверить решение"));
    QCOMPARE(tabs->currentIndex(), 0);
    auto* action = InNotebook<QAction>("CheckSolution");
    QVERIFY(action->isCheckable() && !action->isChecked());
    const QStringList worked = PageLines();
    const QString workedTitle = Notebook()->windowTitle();

    ClickTab(1);
    QVERIFY(action->isChecked());
    QVERIFY(Editor()->isVisible());
    QVERIFY(Editor()->hasFocus());
    QVERIFY(!InNotebook("EquationLine")->isVisible());
    QVERIFY(!InNotebook("NotebookSwitches")->isVisible());
    QCOMPARE(Notebook()->windowTitle(), QStringLiteral("Проверка решения — Morvela"));
    QCOMPARE(Editor()->accessibleName(), FromUtf8(texts::kCheckEditorName));
    QCOMPARE(Editor()->accessibleDescription(), FromUtf8(texts::kDescribeCheckEditor));
    TypeLines(kWordsOnly);
    QCOMPARE(
        QAccessible::queryAccessibleInterface(InNotebook("NotebookPage"))->text(QAccessible::Name),
        FromUtf8(texts::kDescribeCheckedPage));

    // Back by the key: the worked page as it was, the pupil's text kept for the next time.
    QTest::keyClick(Editor(), Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 0);
    QVERIFY(!action->isChecked());
    QVERIFY(!Editor()->isVisible());
    QVERIFY(InNotebook("EquationLine")->isVisible());
    QCOMPARE(Notebook()->windowTitle(), workedTitle);
    QCOMPARE(PageLines(), worked);
    QTest::keyClick(InNotebook("EquationLine"), Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 1);
    QVERIFY(action->isChecked());
    QCOMPARE(Editor()->toPlainText(), kWordsOnly.join(u'\n'));
    QCOMPARE(PageLines().size(), 3);  // the task, the words, the verdict
}

void CheckingWindowTest::followsTheMainWindowButGivesWayToTheWorkedSolution() {
    StartChecking();
    TypeLines(kWordsOnly);
    const QStringList checked = PageLines();
    QVERIFY(WaitActive(fx_.form()));
    fx_.Solve("1", "0", "-9");
    // Followed: the worked page behind is the new equation's, the check stays in front.
    QVERIFY(Editor()->isVisible());
    QCOMPARE(PageLines(), checked);
    QCOMPARE(InNotebook<QLineEdit>("EquationLine")->text(), QStringLiteral("x² - 9 = 0"));
    // Asked for the detailed solution: shown.
    QVERIFY(WaitActive(fx_.form()));
    QTest::keyClick(fx_.Find("Text1"), Qt::Key_R, Qt::ControlModifier);
    QVERIFY(!Editor()->isVisible());
    QCOMPARE(InNotebook<QTabBar>("NotebookModes")->currentIndex(), 0);
    QVERIFY(PageLines().contains(QStringLiteral("Ответ: x₁ = −3; x₂ = 3")));
}

void CheckingWindowTest::pageFollowsEveryKeystroke() {
    StartChecking();
    TypeLines({kTask, QString()});
    const QString words = kWordsOnly[1];
    for (qsizetype typed = 1; typed <= words.size(); ++typed) {
        morvela::ui::test::TypeText(Editor(), words.mid(typed - 1, 1));
        const QStringList lines = PageLines();
        // The line as the checker has it, its blanks at the end left out.
        QVERIFY2(lines.size() >= 3 && lines[1].trimmed().endsWith(words.left(typed).trimmed()),
                 qPrintable(lines.join(u'|')));
    }
    QCOMPARE(PageLines(), (QStringList{kTask, Marked(texts::kWordNotJudged, words), Verdict()}));
    // A blank line is no line of the solution.
    QTest::keyClick(Editor(), Qt::Key_Return);
    QTest::keyClick(Editor(), Qt::Key_Return);
    QCOMPARE(PageLines().size(), 3);
}

void CheckingWindowTest::marksStandInRedInTheMarginOnScreen() {
    StartChecking();
    TypeLines(kRightSolution);
    QWidget* page = InNotebook("NotebookPage");
    const QImage image = page->grab().toImage();
    // The sheet is 42 cells wide, the margin its last four.
    const double cell = page->width() / 42.0;
    const QRectF margin(page->width() - 3.7 * cell, 0, 3.5 * cell, page->height());
    QAccessibleInterface* document = QAccessible::queryAccessibleInterface(page);
    QCOMPARE(document->childCount(), kRightSolution.size() + 1);
    for (int i = 0; i < document->childCount(); ++i) {
        QAccessibleInterface* line = document->child(i);
        const QRect rect(page->mapFromGlobal(line->rect().topLeft()), line->rect().size());
        const int red = morvela::ui::test::RedIn(
            image, QRectF(margin.left(), rect.top(), margin.width(), rect.height()));
        // The pupil's lines, and those alone, have a mark, whichever it is.
        const bool pupils = i > 0 && i < kRightSolution.size();
        QVERIFY2((red > 0) == pupils, qPrintable(line->text(QAccessible::Name)));
    }
}

void CheckingWindowTest::rightSolutionIsMarkedRight() {
    StartChecking();
    TypeLines(kRightSolution);
    QCOMPARE(PageLines(), (QStringList{kTask, Marked(texts::kWordRight, kRightSolution[1]),
                                       Marked(texts::kWordRight, kRightSolution[2]),
                                       Marked(texts::kWordRight, kRightSolution[3]), Verdict()}));
}

void CheckingWindowTest::wrongLineIsExplainedUntilItIsPutRight() {
    StartChecking();
    QStringList slip = kRightSolution;
    slip[2] = QStringLiteral("x₁ = 2, x₂ = 4");
    TypeLines(slip);
    const check::Report report = ReportOf(Editor()->toPlainText());
    QVERIFY(!report.lines[1].explanation.empty());
    QStringList sentences;
    for (const std::string& sentence : report.lines[1].explanation) {
        sentences << QString::fromStdString(sentence);
    }
    const QStringList lines = PageLines();
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines.mid(0, 3), (QStringList{kTask, Marked(texts::kWordRight, slip[1]),
                                           Marked(texts::kWordWrong, slip[2])}));
    QCOMPARE(lines[3], sentences.join(u' '));  // under the wrong line, read as written
    QVERIFY2(lines[4].endsWith(slip[3]), qPrintable(lines[4]));
    QCOMPARE(lines[5], Verdict());

    // Put right where it is: the cursor up to the end of that line, 4 taken back, 3 written.
    QTest::keyClick(Editor(), Qt::Key_Up);
    QTest::keyClick(Editor(), Qt::Key_End);
    QTest::keyClick(Editor(), Qt::Key_Backspace);
    morvela::ui::test::TypeText(Editor(), QStringLiteral("3"));
    QCOMPARE(Editor()->toPlainText(), kRightSolution.join(u'\n'));
    QCOMPARE(PageLines().size(), 5);
    QCOMPARE(PageLines()[2], Marked(texts::kWordRight, kRightSolution[2]));
}

void CheckingWindowTest::uncheckableTextIsSaidAndTheLastPageGreyed() {
    StartChecking();
    auto* message = InNotebook<QLabel>("CheckMessage");
    const auto checkerSays = [this] {
        const check::CheckResult result =
            check::CheckSolution(Editor()->toPlainText().toStdString());
        return result.error ? QString::fromStdString(result.error->message) : QString();
    };
    // Nothing written yet: no task, no page, nothing to print.
    QVERIFY(!checkerSays().isEmpty());
    QVERIFY(message->isVisible());
    QCOMPARE(message->text(), checkerSays());
    QVERIFY(!InNotebook("NotebookPage")->isVisible());
    QVERIFY(!InNotebook<QAction>("SavePdf")->isEnabled());

    TypeLines(kRightSolution);
    QVERIFY(!message->isVisible());
    QVERIFY(InNotebook<QAction>("SavePdf")->isEnabled());
    const QStringList good = PageLines();

    // A task that does not read: the checker's message, the last page as it was but greyed under
    // its task, and nothing of it to copy, print or save until the text checks again.
    QTest::keyClick(Editor(), Qt::Key_Home, Qt::ControlModifier);
    morvela::ui::test::TypeText(Editor(), QStringLiteral("^"));
    QVERIFY(!checkerSays().isEmpty());
    QVERIFY(message->isVisible());
    QCOMPARE(message->text(), checkerSays());
    QCOMPARE(message->accessibleName(), checkerSays());
    QCOMPARE(PageLines(), good);
    auto* stale = InNotebook<QLabel>("StalePageNote");
    QVERIFY(stale->isVisible());
    QCOMPARE(stale->text(), QStringLiteral("Последнее проверенное: ") + kTask);
    for (const char* name : {"CopyPage", "PrintPage", "SavePdf", "SavePng", "SaveSvg"}) {
        QVERIFY2(!InNotebook<QAction>(name)->isEnabled(), name);
    }
    QTest::keyClick(Editor(), Qt::Key_Backspace);
    QVERIFY(!message->isVisible());
    QVERIFY(!stale->isVisible());
    QVERIFY(InNotebook<QAction>("SavePdf")->isEnabled());
}

void CheckingWindowTest::checkedPageIsCopiedPrintedAndSaved() {
    using namespace morvela::ui::test;
    StartChecking();
    TypeLines(kWordsOnly);
    const morvela::ui::CheckedPage expected =
        morvela::ui::CheckedPageOf(ReportOf(Editor()->toPlainText()));

    // The copy key in the editor with nothing selected copies the page, as text with its marks.
    QTest::keyClick(Editor(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString::fromStdString(morvela::ui::CheckedPlainText(expected)));
    QVERIFY(QGuiApplication::clipboard()->text().contains(
        QStringLiteral("· Решим через дискриминант.")));
    // With text selected, that text.
    QTest::keyClick(Editor(), Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(Editor(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), kWordsOnly[1]);
    QTest::keyClick(Editor(), Qt::Key_End);

    DialogHand hand;
    QTest::keyClick(Editor(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(hand.previews, 1);

    hand.savePath = kOutDir + QStringLiteral("/checked-saved.png");
    QFile::remove(hand.savePath);
    QVERIFY(WaitActive(Notebook()));  // again, after the preview
    QTest::keyClick(Editor(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QFile png(hand.savePath);
    QVERIFY(png.open(QIODevice::ReadOnly));
    QCOMPARE(png.readAll(), morvela::ui::PageFileBytes(
                                expected.solution, morvela::ui::PageFormat::Png, expected.marking));

    hand.savePath = kOutDir + QStringLiteral("/checked-saved.pdf");
    QFile::remove(hand.savePath);
    QVERIFY(WaitActive(Notebook()));
    QTest::keyClick(Editor(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(hand.saveDialogs, 2);
    const QStringList pages = RenderPdf(hand.savePath, kOutDir + QStringLiteral("/checked-saved"));
    QCOMPARE(pages.size(), 1);
    const QImage image(pages.front());
    PdfDevice device;
    const morvela::ui::PageLayout layout = Pages(expected.solution, device).front();
    const double scale = static_cast<double>(kRenderDpi) / morvela::ui::kPdfDpi;
    // The words' mark beside them, in red; nothing beside the task.
    QVERIFY(RedIn(image, MarginBand(layout, layout.lines[1], scale)) > 0);
    QCOMPARE(RedIn(image, MarginBand(layout, layout.lines[0], scale)), 0);
}

// The window as the pupil sees it, beside the other pictures for people to look at.
void CheckingWindowTest::pictureOfTheCheckingWindow() {
    StartChecking();
    QStringList slip = kRightSolution;
    slip[2] = QStringLiteral("x₁ = 2, x₂ = 4");
    TypeLines(slip);
    QVERIFY(QTest::qWaitForWindowExposed(Notebook()));
    const QImage picture = Notebook()->grab().toImage();
    QVERIFY(picture.save(morvela::ui::test::kOutDir + QStringLiteral("/notebook-checking.png")));
    QVERIFY(morvela::ui::test::RedIn(picture, picture.rect()) > 0);
}

QTEST_MAIN(CheckingWindowTest)
#include "checking_window_test.moc"
