// The notebook window as a pupil meets it: opened from the main window's menu, by a double click
// on the solution and from the command line; its page following the equation line and the main
// window; its switches, copy, print preview, saved files, zoom and Escape; Qt's own texts in
// Russian. The window lives in the module the program loads, and is found by its name.

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <variant>

#include "dialog_hand.h"
#include "notebook/graph_painter.h"
#include "notebook/notebook_switches.h"
#include "notebook/page_choices.h"
#include "notebook/page_files.h"
#include "solver/writeup/render/html_text.h"
#include "solver/writeup/render/plain_text.h"
#include "solver/writeup/render/table_text.h"
#include "solver/writeup/typed_equation.h"
#include "solver/writeup/typed_tasks.h"
#include "support/composed.h"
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
namespace writeup = morvela::writeup;
namespace texts = morvela::ui::texts;

namespace {

const QString kOutDir = QStringLiteral(MORVELA_SCREENSHOT_DIR);

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUnderAddressSanitizer = true;
#else
constexpr bool kUnderAddressSanitizer = false;
#endif

long ResidentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').first().toLong();
        }
    }
    return -1;
}

// The page of the line's text, one task or several.
std::variant<writeup::TypedSolution, morvela::equation::ReadError> Composed(
    const QString& equation, const writeup::WriteupOptions& options = {}) {
    return writeup::ComposeTypedTasks(equation.toStdString(), options);
}

// The grid's pixels in a picture of the print preview, where the page is drawn small and its
// lines blend with the paper: a pale blue.
int GridPixels(const QImage& picture) {
    int grid = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            grid += qBlue(pixel) > 220 && qBlue(pixel) - qRed(pixel) >= 8;
        }
    }
    return grid;
}

// The page of an equation as a screen reader reads it, line by line.
QStringList ExpectedLines(const QString& equation, const writeup::WriteupOptions& options = {}) {
    const auto composed = Composed(equation, options);
    QStringList lines;
    for (const writeup::Line& line : std::get<writeup::TypedSolution>(composed).solution.lines) {
        const QString text =
            QString::fromStdString(writeup::LinearText(line.runs, writeup::TextStyle::Spoken));
        if (line.systemGraph) {
            lines << QString::fromStdString(
                morvela::graph::SystemGraphDescription(*line.systemGraph));
        } else if (line.role == writeup::LineRole::Graph) {
            lines << FromUtf8(texts::kGraphPicture);
        } else if (line.role == writeup::LineRole::NumberLine) {
            lines << FromUtf8(texts::kNumberLinePicture) + QStringLiteral(": ") + text;
        } else if (line.table) {
            lines << FromUtf8(texts::kTablePicture) + QStringLiteral(": ") +
                         QString::fromStdString(
                             writeup::TableText(*line.table, writeup::TextStyle::Spoken));
        } else {
            lines << text;
        }
    }
    return lines;
}

}  // namespace

class NotebookWindowTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(settings_.Isolate());
        QVERIFY(QDir().mkpath(kOutDir));
    }
    void init() {
        IsolatedSettings::Clear();
        fx_.SetUp();
    }
    void cleanup() {
        fx_.TearDown();
        IsolatedSettings::Clear();
    }

    void notCreatedBeforeFirstUse();
    void opensFromTheMenuOnTheSheetsEquation_data();
    void opensFromTheMenuOnTheSheetsEquation();
    void doubleClickAndShortcutOpenIt();
    void shortcutOpensOnTheFieldsEquation_data();
    void shortcutOpensOnTheFieldsEquation();
    void solutionAreaTellsOfTheMenu();
    void commandLineOpensIt_data();
    void commandLineOpensIt();
    void pageFollowsTypingAndGreysTheLastGoodPage();
    void unreadableLineLeavesNothingToTakeAway_data();
    void unreadableLineLeavesNothingToTakeAway();
    void newTaskIsShownFromItsHeading();
    void notebookOptionOpensIt();
    void severalTasksOnOnePage();
    void aSystemOnTheLineIsOnePage();
    void howTheLineWasReadIsSaidBesideIt();
    void followsTheMainWindowUntilThePupilTypes();
    void switchesReachTheWriteupAndAreRemembered();
    void switchesSayWhenTheyApply_data();
    void switchesSayWhenTheyApply();
    void narrowWindowShowsEverySwitchAndCommand();
    void everyTabStopShowsItHasTheKeys();
    void typingHelpFillsTheLine();
    void copyPutsTextAndHtmlOnTheClipboard();
    void savesPdfPngAndSvg_data();
    void savesPdfPngAndSvg();
    void unwritableFileIsSaid();
    void saveProposesTheEquationInTheLastFolder();
    void printShowsThePreview();
    void printAndPdfGoWithoutTheGridWhenAsked();
    void zoomFitsTheWidthThenFollowsTheKeys();
    void escapeClosesAndReopeningKeepsTheTask();
    void qtSpeaksRussian();
    void pageIsReadLineByLine();
    void pictureOfTheWindow_data();
    void pictureOfTheWindow();
    void closingAndReopeningLeavesNothingBehind();
    void headlessRunWritesPages_data();
    void headlessRunWritesPages();

  private:
    QWidget* Notebook() const { return NotebookOf(fx_); }
    template <class T = QWidget>
    T* InNotebook(const char* name) const {
        return morvela::ui::test::InNotebook<T>(fx_, name);
    }
    QAction* NotebookAction(const char* name) const { return InNotebook<QAction>(name); }
    // The page's dark ink as drawn: none on a greyed page.
    int DarkPixelsOnPage() const {
        const QImage picture = InNotebook("NotebookPage")->grab().toImage();
        int dark = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                dark += qGray(picture.pixel(x, y)) < 110;
            }
        }
        return dark;
    }
    // Which of the commands that take the page away can be used.
    QStringList TakeAwayCommandsEnabled() const {
        QStringList enabled;
        for (const char* name : {"CopyPage", "PrintPage", "SavePdf", "SavePng", "SaveSvg"}) {
            if (NotebookAction(name)->isEnabled()) {
                enabled << QString::fromLatin1(name);
            }
        }
        return enabled;
    }
    QLineEdit* Line() const { return InNotebook<QLineEdit>("EquationLine"); }
    // The page as the screen reader reads it.
    QStringList PageLines() const {
        QAccessibleInterface* page =
            QAccessible::queryAccessibleInterface(InNotebook("NotebookPage"));
        QStringList lines;
        for (int i = 0; i < page->childCount(); ++i) {
            lines << page->child(i)->text(QAccessible::Name);
        }
        return lines;
    }
    QAction* MenuAction(const char* name) const {
        return fx_.form()->findChild<QAction*>(QString::fromLatin1(name));
    }
    void OpenFromMenu() {
        QTest::mouseClick(fx_.form()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                          fx_.Find("Label8")->mapTo(fx_.form(), QPoint(20, 8)));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                          menu->actionGeometry(MenuAction("DetailedSolution")).center());
        QVERIFY(Notebook() != nullptr);
        QVERIFY(WaitActive(Notebook()));
    }
    void TypeIntoLine(const QString& text, bool replace = true) {
        QLineEdit* line = Line();
        line->setFocus();
        if (replace) {
            QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(line, Qt::Key_Backspace);
        }
        morvela::ui::test::TypeText(line, text);
    }

    WindowFixture fx_;
    IsolatedSettings settings_;
};

void NotebookWindowTest::notCreatedBeforeFirstUse() {
    fx_.Solve("2", "3", "-5");
    QVERIFY(Notebook() == nullptr);
    QVERIFY(MenuAction("DetailedSolution")->isEnabled());
}

void NotebookWindowTest::opensFromTheMenuOnTheSheetsEquation_data() {
    QTest::addColumn<QStringList>("abc");
    QTest::addColumn<QString>("equation");
    QTest::newRow("complete") << QStringList{"2", "3", "-5"} << "2x² + 3x - 5 = 0";
    QTest::newRow("b = 0") << QStringList{"1", "0", "-4"} << "x² - 4 = 0";
    QTest::newRow("c = 0, a = -1") << QStringList{"-1", "7", "0"} << "-x² + 7x = 0";
    QTest::newRow("fractions and bare points")
        << QStringList{"-1/2", "1", ".5"} << "-1/2 · x² + x + 0,5 = 0";
    QTest::newRow("ones written longer") << QStringList{"1.00", "-01", "3."} << "x² - x + 3 = 0";
}

void NotebookWindowTest::opensFromTheMenuOnTheSheetsEquation() {
    QFETCH(QStringList, abc);
    QFETCH(QString, equation);
    fx_.Solve(abc[0], abc[1], abc[2]);
    OpenFromMenu();
    QWidget* notebook = Notebook();
    QVERIFY(notebook != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(notebook));
    QCOMPARE(notebook->windowTitle(), QStringLiteral("Подробное решение — Morvela"));
    QCOMPARE(Line()->text(), equation);
    QVERIFY(!InNotebook("EquationMessage")->isVisible());
    QCOMPARE(PageLines(), ExpectedLines(equation));
    // The equation the line holds is the main window's: the page's answer (before its graph) is
    // the main window's own write-up's.
    const QStringList lines = PageLines();
    const auto answer = std::find_if(lines.rbegin(), lines.rend(), [](const QString& line) {
        return line.startsWith(QStringLiteral("Ответ: "));
    });
    QVERIFY(answer != lines.rend());
    const auto copied = morvela::testing::ComposedFor(
        {abc[0].toStdString(), abc[1].toStdString(), abc[2].toStdString()});
    QVERIFY(copied.has_value());
    QCOMPARE(*answer, QString::fromStdString(writeup::LinearText(copied->lines.back().runs,
                                                                 writeup::TextStyle::Spoken)));
}

void NotebookWindowTest::doubleClickAndShortcutOpenIt() {
    // No solution to double-click before a solve; the shortcut opens the notebook all the same,
    // empty, for any equation or inequality.
    QTest::mouseDClick(fx_.Find("Label8"), Qt::LeftButton, Qt::NoModifier, QPoint(10, 8));
    QVERIFY(Notebook() == nullptr);
    QVERIFY(MenuAction("DetailedSolution")->isEnabled());
    QTest::keyClick(fx_.Find("Text1"), Qt::Key_R, Qt::ControlModifier);
    QVERIFY(Notebook() != nullptr);
    QVERIFY(Notebook()->isVisible());
    QCOMPARE(Line()->text(), QString());
    QVERIFY(!MenuAction("CopySolution")->isEnabled());  // nothing was solved in the main window
    TypeIntoLine(QStringLiteral("x^4 - 5x^2 + 4 = 0"));
    QCOMPARE(PageLines(), ExpectedLines(QStringLiteral("x^4 - 5x^2 + 4 = 0")));
    Notebook()->close();
    QVERIFY(WaitActive(fx_.form()));

    fx_.Solve("1", "-5", "6");
    QTest::mouseDClick(fx_.Find("Label8"), Qt::LeftButton, Qt::NoModifier, QPoint(10, 8));
    QVERIFY(Notebook() != nullptr);
    QVERIFY(Notebook()->isVisible());
    QCOMPARE(Line()->text(), QStringLiteral("x² - 5x + 6 = 0"));
    Notebook()->close();
    QVERIFY(!Notebook()->isVisible());

    // Outside the solution area a double click opens nothing.
    QTest::mouseDClick(fx_.Find("Label1"), Qt::LeftButton, Qt::NoModifier, QPoint(10, 8));
    QVERIFY(!Notebook()->isVisible());

    // The shortcut the menu shows opens it from a field.
    QCOMPARE(MenuAction("DetailedSolution")->shortcut().toString(QKeySequence::PortableText),
             QStringLiteral("Ctrl+R"));
    QVERIFY(WaitActive(fx_.form()));
    QTest::keyClick(fx_.Find("Text2"), Qt::Key_R, Qt::ControlModifier);
    QVERIFY(Notebook()->isVisible());
}

void NotebookWindowTest::shortcutOpensOnTheFieldsEquation_data() {
    QTest::addColumn<QStringList>("abc");   // typed into the fields, not solved
    QTest::addColumn<QString>("equation");  // the notebook's line
    QTest::newRow("complete") << QStringList{"2", "3", "-5"} << "2x² + 3x - 5 = 0";
    QTest::newRow("empty B and C are 0") << QStringList{"-1", "", "4"} << "-x² + 4 = 0";
    QTest::newRow("fractions") << QStringList{"1/2", "0", "-2"} << "1/2 · x² - 2 = 0";
    QTest::newRow("a = 0") << QStringList{"0", "3", "-5"} << "";
    QTest::newRow("not a number") << QStringList{"2", "x", "1"} << "";
    QTest::newRow("nothing typed") << QStringList{"", "", ""} << "";
}

// The key opens the notebook on the equation the fields hold, solved or not, and on nothing when
// they hold none; the main window is left as it was, with no message.
void NotebookWindowTest::shortcutOpensOnTheFieldsEquation() {
    QFETCH(QStringList, abc);
    QFETCH(QString, equation);
    const char* fields[] = {"Text1", "Text2", "Text3"};
    for (int i = 0; i < 3; ++i) {
        fx_.Enter(fields[i], abc[i]);
    }
    const auto before = fx_.View();
    QTest::keyClick(fx_.Find("Text2"), Qt::Key_R, Qt::ControlModifier);
    QVERIFY(Notebook() != nullptr && Notebook()->isVisible());
    QCOMPARE(Line()->text(), equation);
    if (!equation.isEmpty()) {
        QCOMPARE(PageLines(), ExpectedLines(equation));
    }
    QCOMPARE(fx_.View(), before);
    QCOMPARE(fx_.Find<QLineEdit>("Text2")->text(), abc[1]);
    QVERIFY(fx_.watch().TakeBoxTexts().isEmpty());
}

void NotebookWindowTest::solutionAreaTellsOfTheMenu() {
    fx_.Solve("2", "3", "-5");
    const auto tipAt = [this](const char* name, QPoint pos) {
        QToolTip::hideText();
        QWidget* target = fx_.Find(name);
        QHelpEvent help(QEvent::ToolTip, pos, target->mapToGlobal(pos));
        QApplication::sendEvent(target, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    QCOMPARE(tipAt("Label1", QPoint(10, 5)), QString());
    QCOMPARE(tipAt("Command1", QPoint(10, 5)), QString());
    const QString tip = tipAt("Label10", QPoint(10, 5));
    QVERIFY2(tip.contains(QStringLiteral("Правая кнопка")) &&
                 tip.contains(QStringLiteral("копировать")) &&
                 tip.contains(QStringLiteral("печатать")) &&
                 tip.contains(QStringLiteral("подробное решение")),
             qPrintable(tip));
    // And how to find the notebook for any equation or inequality: the key and the option.
    QVERIFY2(tip.contains(QStringLiteral("Ctrl+R")) &&
                 tip.contains(QStringLiteral("любое уравнение или неравенство")) &&
                 tip.contains(QStringLiteral("morvela --notebook")),
             qPrintable(tip));
    // Before anything was solved too.
    fx_.TearDown();
    fx_.SetUp();
    QCOMPARE(tipAt("Label10", QPoint(10, 5)), tip);
    QToolTip::hideText();
}

void NotebookWindowTest::commandLineOpensIt_data() {
    QTest::addColumn<QString>("equation");
    QTest::addColumn<QStringList>("fields");  // what the main window's fields then hold
    QTest::addColumn<QString>("message");     // under the line, when it is not an equation
    QTest::newRow("reduced to whole coefficients")
        << "(x - 1)(x + 3) = 12" << QStringList{"1", "2", "-15"} << "";
    QTest::newRow("fractions") << "x²/2 - x/3 = 1" << QStringList{"3", "-2", "-6"} << "";
    QTest::newRow("linear: the fields stay empty") << "2x - 4 = 0" << QStringList{"", "", ""} << "";
    QTest::newRow("not an equation")
        << "x^^2 = 1" << QStringList{"", "", ""}
        << "Показатель степени в «x^^» должен быть целым числом от 1 до 9.";
}

void NotebookWindowTest::commandLineOpensIt() {
    QFETCH(QString, equation);
    QFETCH(QStringList, fields);
    QFETCH(QString, message);
    morvela::ui::OpenArguments(*fx_.form(), {QStringLiteral("morvela"), equation});
    QVERIFY(Notebook() != nullptr && Notebook()->isVisible());
    QCOMPARE(Line()->text(), equation);
    const QStringList shown{fx_.Find<QLineEdit>("Text1")->text(),
                            fx_.Find<QLineEdit>("Text2")->text(),
                            fx_.Find<QLineEdit>("Text3")->text()};
    QCOMPARE(shown, fields);
    auto* label = InNotebook<QLabel>("EquationMessage");
    QCOMPARE(label->isVisible(), !message.isEmpty());
    if (message.isEmpty()) {
        QCOMPARE(PageLines(), ExpectedLines(equation));
    } else {
        QVERIFY2(label->text().contains(message.toHtmlEscaped()), qPrintable(label->text()));
    }
    if (!fields.first().isEmpty()) {
        // Solved in the main window too: its sheet is the solver's for the fields.
        const auto answer = morvela::ui::test::SolverAnswer(fields[0], fields[1], fields[2]);
        QVERIFY(answer.solved.has_value());
        const QString difference = morvela::ui::test::Difference(
            fx_.View(), morvela::ui::test::ViewOf(answer.solved->sheet));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
    QCOMPARE(MenuAction("CopySolution")->isEnabled(), !fields.first().isEmpty());
    // Arguments without an equation open nothing.
    Notebook()->close();
    morvela::ui::OpenArguments(*fx_.form(), {QStringLiteral("morvela")});
    QVERIFY(!Notebook()->isVisible());
}

// morvela --notebook: the window with the notebook in front, empty, or on the equation given.
void NotebookWindowTest::notebookOptionOpensIt() {
    morvela::ui::OpenArguments(*fx_.form(), {QStringLiteral("morvela")}, true);
    QVERIFY(Notebook() != nullptr && Notebook()->isVisible());
    QVERIFY(WaitActive(Notebook()));
    QCOMPARE(Line()->text(), QString());
    QVERIFY(Line()->hasFocus());
    QVERIFY(!MenuAction("CopySolution")->isEnabled());
    Notebook()->close();
    morvela::ui::OpenArguments(*fx_.form(), {QStringLiteral("morvela"), QStringLiteral("x^4 = 16")},
                               true);
    QVERIFY(Notebook()->isVisible());
    QCOMPARE(Line()->text(), QStringLiteral("x^4 = 16"));
    QCOMPARE(PageLines(), ExpectedLines(QStringLiteral("x^4 = 16")));
}

// Several tasks on the line, separated by «;»: one page, each task under its number; a task that
// does not read is named by its number, and the page stays.
void NotebookWindowTest::severalTasksOnOnePage() {
    morvela::ui::OpenArguments(*fx_.form(), {QStringLiteral("morvela")}, true);
    QVERIFY(WaitActive(Notebook()));
    const QString tasks = QStringLiteral("x^2 - 1 = 0; x^2 - 9 = 0; (x - 2)(x + 3) < 0");
    TypeIntoLine(tasks);
    const QStringList page = PageLines();
    QCOMPARE(page, ExpectedLines(Line()->text()));
    QCOMPARE(page.front(), QStringLiteral("№ 1"));
    QVERIFY(page.contains(QStringLiteral("№ 2")) && page.contains(QStringLiteral("№ 3")));
    QCOMPARE(page.count(QStringLiteral("Ответ: x₁ = −1; x₂ = 1")), 1);
    QCOMPARE(page.count(QStringLiteral("Ответ: x₁ = −3; x₂ = 3")), 1);
    auto* message = InNotebook<QLabel>("EquationMessage");
    QVERIFY(!message->isVisible());

    TypeIntoLine(QStringLiteral("; x^^2 = 1"), false);
    QVERIFY(message->isVisible());
    QVERIFY2(message->text().contains(QStringLiteral(
                 "Задание № 4: Показатель степени в «x^^» должен быть целым числом от 1 до 9.")),
             qPrintable(message->text()));
    // The last good page stays: that of «…; x» on the way.
    QCOMPARE(PageLines(), ExpectedLines(tasks + QStringLiteral("; x")));

    // The pages copied as one text, the tasks under their numbers.
    TypeIntoLine(QStringLiteral("x^2 - 1 = 0; x^2 - 9 = 0; (x - 2)(x + 3) < 0; x^2 = 16"));
    QVERIFY(!message->isVisible());
    QTest::keyClick(Line(), Qt::Key_C, Qt::ControlModifier);
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY2(
        copied.startsWith(QStringLiteral("№ 1\n")) && copied.contains(QStringLiteral("\n№ 4\n")),
        qPrintable(copied));
    // A list pasted from elsewhere, a task a line, is as many tasks.
    QGuiApplication::clipboard()->setText(QStringLiteral("x^2 = 4\n3x = 6\r\n\n(x + 1)^2 = 0\n"));
    QTest::keyClick(Line(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Line(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(PageLines(), ExpectedLines(QStringLiteral("x^2 = 4; 3x = 6; (x + 1)^2 = 0")));
    QVERIFY(!message->isVisible());
}

// Two equations in x and y on the line are one system, not two tasks; pasted a line each, too.
void NotebookWindowTest::aSystemOnTheLineIsOnePage() {
    morvela::ui::OpenArguments(*fx_.form(), {QStringLiteral("morvela")}, true);
    QVERIFY(WaitActive(Notebook()));
    TypeIntoLine(QStringLiteral("x + y = 5; xy = 6"));
    const QStringList page = PageLines();
    QCOMPARE(page, ExpectedLines(Line()->text()));
    QCOMPARE(page.front(), QStringLiteral("⎧ x + y = 5"));
    QVERIFY(!page.contains(QStringLiteral("№ 1")));
    QCOMPARE(page.count(QStringLiteral("Ответ: (2; 3), (3; 2)")), 1);
    // Its picture, as the screen reader says it.
    QCOMPARE(page.back(),
             QStringLiteral("Графики y = 5 − x и y = 6/x, точки пересечения: (2; 3), (3; 2)"));
    auto* message = InNotebook<QLabel>("EquationMessage");
    QVERIFY(!message->isVisible());
    // A third letter is refused in one sentence under the line.
    TypeIntoLine(QStringLiteral("x + y = z; xy = 6"), false);
    QVERIFY(message->isVisible());
    QVERIFY2(message->text().contains(QStringLiteral("три разные буквы")),
             qPrintable(message->text()));
    QGuiApplication::clipboard()->setText(QStringLiteral("x^2 + y^2 = 25\nx - y = 1\n"));
    QTest::keyClick(Line(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Line(), Qt::Key_V, Qt::ControlModifier);
    QVERIFY(!message->isVisible());
    QVERIFY2(PageLines().contains(QStringLiteral("Ответ: (−3; −4), (4; 3)")),
             qPrintable(PageLines().join(QLatin1Char('\n'))));
}

// «x2» read as x² is said under the line; the page and its copy start with the equation as read.
void NotebookWindowTest::howTheLineWasReadIsSaidBesideIt() {
    morvela::ui::OpenArguments(*fx_.form(), {QStringLiteral("morvela")}, true);
    QVERIFY(WaitActive(Notebook()));
    auto* understood = InNotebook<QLabel>("UnderstoodNote");
    TypeIntoLine(QStringLiteral("x2 - 4 = 0"));
    QVERIFY(understood->isVisible());
    QCOMPARE(understood->text(), QStringLiteral("Понято как: x² − 4 = 0"));
    QCOMPARE(PageLines().front(), QStringLiteral("x² − 4 = 0"));
    QTest::keyClick(Line(), Qt::Key_C, Qt::ControlModifier);
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY2(copied.startsWith(QStringLiteral("x² − 4 = 0\n")) &&
                 !copied.contains(QStringLiteral("Понято")),
             qPrintable(copied));
    // An ordinary notation says nothing; nor does a line that does not read.
    TypeIntoLine(QStringLiteral("x^2(x + 3) = 0"));
    QVERIFY(!understood->isVisible());
    TypeIntoLine(QStringLiteral("x2 = "));
    QVERIFY(!understood->isVisible());
}

void NotebookWindowTest::pageFollowsTypingAndGreysTheLastGoodPage() {
    fx_.Solve("1", "-5", "6");
    OpenFromMenu();
    TypeIntoLine(QStringLiteral("(x - 1)(x + 3) = 12"));
    const QStringList good = PageLines();
    QCOMPARE(good, ExpectedLines(QStringLiteral("(x - 1)(x + 3) = 12")));
    // Reduced and solved.
    QVERIFY(good.contains(QStringLiteral("Приведём подобные слагаемые: x² + 2x − 15 = 0")));
    QVERIFY(good.contains(QStringLiteral("Ответ: x₁ = −5; x₂ = 3")));
    auto* message = InNotebook<QLabel>("EquationMessage");
    QVERIFY(!message->isVisible());

    // One more character that makes it no equation: the reader's message, the place marked, the
    // page as it was but greyed under the text it is of, nothing to take away, and no box.
    QVERIFY(DarkPixelsOnPage() > 0);
    TypeIntoLine(QStringLiteral("+"), false);
    QVERIFY(message->isVisible());
    QVERIFY2(message->text().contains(QStringLiteral("После «12+» не хватает слагаемого.")),
             qPrintable(message->text()));
    QVERIFY2(message->text().endsWith(QStringLiteral("= 12<span style=\"background:#ffd0d0; "
                                                     "text-decoration:underline\">+</span>")),
             qPrintable(message->text()));
    QCOMPARE(PageLines(), good);
    QCOMPARE(DarkPixelsOnPage(), 0);
    auto* stale = InNotebook<QLabel>("StalePageNote");
    QVERIFY(stale->isVisible());
    QCOMPARE(stale->text(), QStringLiteral("Последнее решённое: (x - 1)(x + 3) = 12"));
    QCOMPARE(InNotebook("NotebookPage")->accessibleDescription(), stale->text());
    QCOMPARE(TakeAwayCommandsEnabled(), QStringList());
    QVERIFY(Notebook()->grab().save(kOutDir + QStringLiteral("/notebook-greyed.png")));

    // A wrong piece in the middle is the one marked.
    TypeIntoLine(QStringLiteral("x^2 + 3y = 0"));
    QVERIFY(message->isVisible());
    QVERIFY2(message->text().contains(QStringLiteral("3<span")) &&
                 message->text().contains(QStringLiteral(">y</span> = 0")),
             qPrintable(message->text()));

    TypeIntoLine(QStringLiteral("x^2 = 9"));
    QVERIFY(!message->isVisible());
    QVERIFY(!stale->isVisible());
    QCOMPARE(InNotebook("NotebookPage")->accessibleDescription(), QString());
    QCOMPARE(PageLines(), ExpectedLines(QStringLiteral("x^2 = 9")));
    QVERIFY(DarkPixelsOnPage() > 0);
    QCOMPARE(TakeAwayCommandsEnabled().size(), 5);
}

void NotebookWindowTest::unreadableLineLeavesNothingToTakeAway_data() {
    QTest::addColumn<QString>("typed");     // key by key: its prefixes read or do not
    QTest::addColumn<QString>("lastRead");  // the longest prefix that reads
    QTest::newRow("bracket left open") << "x^2*(x-1"
                                       << "x^2";
    QTest::newRow("a term missing") << "x^2-4x+=0"
                                    << "x^2-4x";
    QTest::newRow("emptied") << ""
                             << "";
}

// Whatever was typed last, the page copied, printed or saved is never of another text: with the
// line unreadable nothing can be taken away, and once it reads again what is saved is its task.
void NotebookWindowTest::unreadableLineLeavesNothingToTakeAway() {
    QFETCH(QString, typed);
    QFETCH(QString, lastRead);
    fx_.Solve("1", "-2", "-3");
    OpenFromMenu();
    TypeIntoLine(typed);
    QVERIFY(std::holds_alternative<morvela::equation::ReadError>(Composed(typed)));
    QVERIFY(InNotebook("EquationMessage")->isVisible());
    QCOMPARE(TakeAwayCommandsEnabled(), QStringList());
    QCOMPARE(DarkPixelsOnPage(), 0);
    // The greyed page is headed by its own text: the last prefix that read, or the sheet's.
    const QString pageText = lastRead.isEmpty() ? QStringLiteral("x² - 2x - 3 = 0") : lastRead;
    if (!lastRead.isEmpty()) {
        QString prefix = typed;
        while (!prefix.isEmpty() &&
               std::holds_alternative<morvela::equation::ReadError>(Composed(prefix))) {
            prefix.chop(1);
        }
        QCOMPARE(prefix, lastRead);
    }
    QCOMPARE(InNotebook<QLabel>("StalePageNote")->text(),
             QStringLiteral("Последнее решённое: ") + pageText);
    QCOMPARE(PageLines(), ExpectedLines(pageText));

    // The keys do nothing: no copy, no dialog, no preview.
    DialogHand hand;
    hand.savePath = kOutDir + QStringLiteral("/notebook-never.png");
    QFile::remove(hand.savePath);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(Line(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(Line(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(Line(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    QCOMPARE(hand.saveDialogs, 0);
    QCOMPARE(hand.previews, 0);
    QVERIFY(!QFile::exists(hand.savePath));

    // Another task typed: what is saved is the line's.
    TypeIntoLine(QStringLiteral("x^2 - 9 = 0"));
    QTest::keyClick(Line(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(hand.saveDialogs, 1);
    QFile file(hand.savePath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(),
             morvela::ui::PageFileBytes(
                 std::get<writeup::TypedSolution>(Composed(Line()->text())).solution,
                 morvela::ui::PageFormat::Png));
}

// A page scrolled down: another task is shown from its heading, another switch keeps the place.
void NotebookWindowTest::newTaskIsShownFromItsHeading() {
    fx_.Solve("1", "-6", "5");
    OpenFromMenu();
    auto* scroll = InNotebook<QScrollArea>("PageScroll");
    QScrollBar* bar = scroll->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());
    InNotebook<QCheckBox>("VietaCheckSwitch")->click();
    QVERIFY(bar->value() > 0);
    TypeIntoLine(QStringLiteral("x^2 - 5x + 6 > 0"));
    QCOMPARE(bar->value(), 0);
}

void NotebookWindowTest::followsTheMainWindowUntilThePupilTypes() {
    fx_.Solve("1", "-5", "6");
    OpenFromMenu();
    QVERIFY(WaitActive(fx_.form()));
    fx_.Solve("2", "3", "-5");
    QCOMPARE(Line()->text(), QStringLiteral("2x² + 3x - 5 = 0"));
    QCOMPARE(PageLines(), ExpectedLines(QStringLiteral("2x² + 3x - 5 = 0")));

    // A failed solve leaves the sheet, and the notebook, as they were.
    fx_.Solve("0", "3", "-5");
    QCOMPARE(fx_.watch().TakeBoxTexts().size(), 1);
    QCOMPARE(Line()->text(), QStringLiteral("2x² + 3x - 5 = 0"));

    Notebook()->activateWindow();
    QVERIFY(WaitActive(Notebook()));
    TypeIntoLine(QStringLiteral("x^2 = 16"));
    QVERIFY(WaitActive(fx_.form()));
    fx_.Solve("1", "0", "-9");
    QCOMPARE(Line()->text(), QStringLiteral("x^2 = 16"));
    QCOMPARE(PageLines(), ExpectedLines(QStringLiteral("x^2 = 16")));

    // Opened again from the main window, it shows the sheet and follows again.
    OpenFromMenu();
    QCOMPARE(Line()->text(), QStringLiteral("x² - 9 = 0"));
    QVERIFY(WaitActive(fx_.form()));
    fx_.Solve("1", "0", "-25");
    QCOMPARE(Line()->text(), QStringLiteral("x² - 25 = 0"));

    // A closed window does not follow; it opens on the sheet shown.
    Notebook()->close();
    fx_.Solve("1", "0", "-36");
    QCOMPARE(Line()->text(), QStringLiteral("x² - 25 = 0"));
    OpenFromMenu();
    QCOMPARE(Line()->text(), QStringLiteral("x² - 36 = 0"));
}

// Each switch on a task that has its part, so that every switch changes its page. x² − 6x + 5 = 0
// has most of them: b is even, a = 1, the coefficients add up to 0, the roots are whole.
namespace {
QString TaskShowingPart(bool writeup::WriteupOptions::*part, const QString& quadratic) {
    using writeup::WriteupOptions;
    if (part == &WriteupOptions::complexRoots) {
        return QStringLiteral("x^2 + 2x + 5 = 0");
    }
    if (part == &WriteupOptions::discriminantPath) {
        return QStringLiteral("(x + 2)(x - 3) = 0");
    }
    if (part == &WriteupOptions::intervalMethod) {
        return QStringLiteral("x^2 - 5x + 6 > 0");
    }
    if (part == &WriteupOptions::graphicalMethod) {
        return QStringLiteral("x + y = 5; xy = 6");
    }
    return quadratic;
}
}  // namespace

void NotebookWindowTest::switchesReachTheWriteupAndAreRemembered() {
    fx_.Solve("1", "-6", "5");
    OpenFromMenu();
    const QString equation = Line()->text();
    writeup::WriteupOptions options;  // the defaults, as nothing is remembered yet
    for (const morvela::ui::SwitchRow& row : morvela::ui::NotebookSwitches()) {
        auto* check = InNotebook<QCheckBox>(row.objectName);
        QCOMPARE(check->text(), FromUtf8(row.caption));
        QCOMPARE(check->isChecked(), options.*row.part);
        const QString task = TaskShowingPart(row.part, equation);
        TypeIntoLine(task);
        const QStringList before = PageLines();
        // On the box, at the left: a switch's cell is wider than what it draws.
        QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier, QPoint(6, check->height() / 2));
        options.*row.part = !(options.*row.part);
        QCOMPARE(check->isChecked(), options.*row.part);
        QCOMPARE(PageLines(), ExpectedLines(task, options));
        QVERIFY2(PageLines() != before, row.objectName);
        const QSettings settings(QSettings::UserScope, QStringLiteral("Morvela"),
                                 QStringLiteral("Morvela"));
        QVERIFY2(settings.fileName().startsWith(settings_.Folder()),
                 qPrintable(settings.fileName()));
        QCOMPARE(settings.value(QString::fromLatin1(row.settingsKey)).toBool(), options.*row.part);
    }

    // A new run: a new main window, the module's new notebook window, the same switches.
    fx_.TearDown();
    fx_.SetUp();
    fx_.Solve("1", "-6", "5");
    OpenFromMenu();
    for (const morvela::ui::SwitchRow& row : morvela::ui::NotebookSwitches()) {
        QCOMPARE(InNotebook<QCheckBox>(row.objectName)->isChecked(), options.*row.part);
    }
    QCOMPARE(PageLines(), ExpectedLines(equation, options));

    // The parts of other kinds of task, remembered too.
    TypeIntoLine(QStringLiteral("x^2 + 2x + 5 = 0"));
    QCOMPARE(PageLines(), ExpectedLines(QStringLiteral("x^2 + 2x + 5 = 0"), options));
    QVERIFY(PageLines().contains(QStringLiteral("Комплексные корни:")));
    TypeIntoLine(QStringLiteral("x^2 - 5x + 6 > 0"));
    QVERIFY(PageLines().contains(QStringLiteral("Метод интервалов:")));
    TypeIntoLine(QStringLiteral("(x + 2)(x - 3) = 0"));
    QVERIFY(PageLines().contains(QStringLiteral("a = 1, b = −1, c = −6")));
}

void NotebookWindowTest::switchesSayWhenTheyApply_data() {
    QTest::addColumn<QString>("task");
    QTest::addColumn<QStringList>("disabled");
    QTest::addColumn<QString>("why");  // in the tip of the first one disabled
    QTest::newRow("even b, whole roots")
        << "x^2 - 6x + 8 = 0"
        << QStringList{"ShortcutsSwitch", "ComplexRootsSwitch", "DiscriminantPathSwitch",
                       "IntervalMethodSwitch", "GraphicalMethodSwitch"}
        << "Ни a + b + c, ни a − b + c не равны нулю.";
    QTest::newRow("odd b, a = 2") << "2x^2 + 3x - 5 = 0"
                                  << QStringList{"SecondFormulaSwitch",  "VietaGuessSwitch",
                                                 "ComplexRootsSwitch",   "DiscriminantPathSwitch",
                                                 "IntervalMethodSwitch", "GraphicalMethodSwitch"}
                                  << "Для этого уравнения b нечётное.";
    QTest::newRow("no real roots")
        << "x^2 + 2x + 5 = 0"
        << QStringList{"VietaGuessSwitch",        "ShortcutsSwitch",        "VietaCheckSwitch",
                       "SubstitutionCheckSwitch", "DiscriminantPathSwitch", "IntervalMethodSwitch",
                       "GraphicalMethodSwitch"}
        << "У уравнения нет действительных корней.";
    QTest::newRow("product equal to zero")
        << "(x + 2)(x - 3) = 0"
        << QStringList{"SecondFormulaSwitch",    "VietaGuessSwitch",     "ShortcutsSwitch",
                       "CompletingSquareSwitch", "VietaCheckSwitch",     "ComplexRootsSwitch",
                       "IntervalMethodSwitch",   "GraphicalMethodSwitch"}
        << "Уравнение решено коротким способом";
    QTest::newRow("fractional") << "x/(x - 2) = 3"
                                << QStringList{"SecondFormulaSwitch",    "VietaGuessSwitch",
                                               "ShortcutsSwitch",        "CompletingSquareSwitch",
                                               "VietaCheckSwitch",       "ComplexRootsSwitch",
                                               "DiscriminantPathSwitch", "IntervalMethodSwitch",
                                               "GraphicalMethodSwitch",  "GraphSwitch"}
                                << "Уравнение дробное";
    QTest::newRow("quadratic inequality")
        << "x^2 - 5x + 6 > 0" << QStringList{"SecondFormulaSwitch",  "VietaGuessSwitch",
                                             "ShortcutsSwitch",      "CompletingSquareSwitch",
                                             "VietaCheckSwitch",     "SubstitutionCheckSwitch",
                                             "ComplexRootsSwitch",   "DiscriminantPathSwitch",
                                             "GraphicalMethodSwitch"}
        << "а здесь неравенство";
    QTest::newRow("system with an ellipse")
        << "x^2 + 2y^2 = 6; x + y = 3" << QStringList{"GraphicalMethodSwitch", "GraphSwitch"}
        << "не прямая, не парабола, не окружность и не гипербола";
}

// The switches of the parts that do not apply to the task in the line are disabled, their tips
// saying what they add and why not here; the switch that a short way's parts depend on turns them
// on; an unreadable line leaves them as they are for the greyed page.
void NotebookWindowTest::switchesSayWhenTheyApply() {
    QFETCH(QString, task);
    QFETCH(QStringList, disabled);
    QFETCH(QString, why);
    fx_.Solve("1", "-2", "-3");
    OpenFromMenu();
    TypeIntoLine(task);
    QStringList shown;
    for (const morvela::ui::SwitchRow& row : morvela::ui::NotebookSwitches()) {
        auto* check = InNotebook<QCheckBox>(row.objectName);
        QVERIFY2(check->toolTip().startsWith(FromUtf8(row.tip)), row.objectName);
        if (!check->isEnabled()) {
            shown << QString::fromLatin1(row.objectName);
            QVERIFY2(check->toolTip().contains(QStringLiteral("Для этой задачи недоступно: ")),
                     qPrintable(check->toolTip()));
        } else {
            QCOMPARE(check->toolTip(), FromUtf8(row.tip));
        }
    }
    QCOMPARE(shown, disabled);
    const QString tip = InNotebook<QCheckBox>(qPrintable(disabled.front()))->toolTip();
    QVERIFY2(tip.contains(why), qPrintable(tip));

    TypeIntoLine(QStringLiteral("+"), false);
    QVERIFY(InNotebook("EquationMessage")->isVisible());
    for (const morvela::ui::SwitchRow& row : morvela::ui::NotebookSwitches()) {
        QCOMPARE(InNotebook<QCheckBox>(row.objectName)->isEnabled(),
                 !disabled.contains(QString::fromLatin1(row.objectName)));
    }
    if (task.startsWith(u'(')) {
        // Solved through the discriminant too, the quadratic's parts apply to the product.
        TypeIntoLine(task);
        InNotebook<QCheckBox>("DiscriminantPathSwitch")->click();
        QVERIFY(InNotebook<QCheckBox>("VietaCheckSwitch")->isEnabled());
        QVERIFY(InNotebook<QCheckBox>("CompletingSquareSwitch")->isEnabled());
        QVERIFY(!InNotebook<QCheckBox>("SecondFormulaSwitch")->isEnabled());  // b = −1
    }
}

// Half a screen's width: every switch's caption and every command whole, in rows that wrap.
void NotebookWindowTest::narrowWindowShowsEverySwitchAndCommand() {
    fx_.Solve("1", "-6", "5");
    OpenFromMenu();
    QWidget* notebook = Notebook();
    notebook->resize(700, notebook->height());
    QTRY_COMPARE(notebook->width(), 700);
    const QRect inside = notebook->rect();
    QStringList cut;
    const auto whole = [&](QWidget* widget) {
        const QRect at(widget->mapTo(notebook, QPoint(0, 0)), widget->size());
        if (!widget->isVisible() || !inside.contains(at) ||
            widget->width() < widget->sizeHint().width()) {
            cut << widget->objectName();
        }
    };
    for (const morvela::ui::SwitchRow& row : morvela::ui::NotebookSwitches()) {
        whole(InNotebook(row.objectName));
    }
    for (QAction* action : notebook->actions()) {
        if (action->objectName() != QStringLiteral("CheckSolution")) {  // the tabs' key
            whole(InNotebook(qPrintable(action->objectName() + QStringLiteral("Button"))));
        }
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u' ')));
    // The page keeps most of the height.
    QVERIFY(InNotebook("PageScroll")->height() > notebook->height() / 2);
    QVERIFY(notebook->grab().save(kOutDir + QStringLiteral("/notebook-700-wide.png")));
}

// Tab goes round the window's stops; each shows it has the keys, and none is hidden.
void NotebookWindowTest::everyTabStopShowsItHasTheKeys() {
    fx_.Solve("1", "-6", "5");
    OpenFromMenu();
    QWidget* notebook = Notebook();
    QVERIFY(WaitActive(notebook));
    Line()->setFocus();
    QList<QWidget*> stops;
    for (int i = 0; i < 40 && !stops.contains(QApplication::focusWidget()); ++i) {
        QWidget* stop = QApplication::focusWidget();
        stops << stop;
        QVERIFY2(stop->isVisible(), qPrintable(stop->objectName()));
        // The stop as drawn with the keys and without them.
        const QImage focused = stop->grab().toImage();
        stop->clearFocus();
        QCoreApplication::processEvents();
        const QImage unfocused = stop->grab().toImage();
        stop->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QVERIFY2(focused != unfocused, qPrintable(stop->metaObject()->className() +
                                                  QStringLiteral(" ") + stop->objectName()));
        QTest::keyClick(stop, Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), Line());  // round again
    // In reading order; a disabled switch is no stop.
    QStringList names;
    for (QWidget* stop : stops) {
        names << stop->objectName();
    }
    QCOMPARE(names.mid(0, 9),
             (QStringList{"EquationLine", "SecondFormulaSwitch", "VietaGuessSwitch",
                          "ShortcutsSwitch", "CompletingSquareSwitch", "VietaCheckSwitch",
                          "SubstitutionCheckSwitch", "GraphSwitch", "NotebookPage"}));
    QCOMPARE(names.mid(9, 1), QStringList{"CopyPageButton"});
    QCOMPARE(names.mid(names.size() - 2),
             (QStringList{QStringLiteral("NotebookModes"), QStringLiteral("PrintGrid")}));
}

// F1 opens «Как записывать»; each of its examples, pressed, fills the line and is solved.
void NotebookWindowTest::typingHelpFillsTheLine() {
    fx_.Solve("1", "-6", "5");
    OpenFromMenu();
    QVERIFY(Notebook()->findChild<QWidget*>(QStringLiteral("TypingHelp")) == nullptr);
    QTest::keyClick(Line(), Qt::Key_F1);
    auto* help = InNotebook("TypingHelp");
    QVERIFY(help->isVisible());
    QCOMPARE(help->windowTitle(), QStringLiteral("Как записывать — Morvela"));
    const QList<QPushButton*> examples = help->findChildren<QPushButton*>();
    QVERIFY(examples.size() >= 3);
    for (QPushButton* example : examples) {
        QTest::mouseClick(example, Qt::LeftButton);
        QCOMPARE(Line()->text(), example->text());
        QVERIFY2(!InNotebook("EquationMessage")->isVisible(), qPrintable(example->text()));
        QCOMPARE(PageLines(), ExpectedLines(example->text(), writeup::WriteupOptions{}));
    }
    QVERIFY(help->isVisible());
    QVERIFY(help->grab().save(kOutDir + QStringLiteral("/notebook-typing-help.png")));
    // Typed by the pupil: the main window's next solve does not replace it.
    QVERIFY(WaitActive(fx_.form()));
    fx_.Solve("1", "0", "-9");
    QCOMPARE(Line()->text(), examples.back()->text());
}

void NotebookWindowTest::copyPutsTextAndHtmlOnTheClipboard() {
    fx_.Solve("3", "-2", "-4");
    OpenFromMenu();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    // In the equation line with nothing selected the copy key copies the page.
    QTest::keyClick(Line(), Qt::Key_C, Qt::ControlModifier);
    const auto composed = Composed(Line()->text());
    const writeup::WorkedSolution& page = std::get<writeup::TypedSolution>(composed).solution;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(data->text(), QString::fromStdString(writeup::RenderPlainText(page)));
    QCOMPARE(data->html(),
             QString::fromStdString(writeup::RenderHtml(page, morvela::ui::PagePictures(page))));
    QVERIFY(data->text().contains(QStringLiteral("Ответ: x₁ = (1 − √13)/3; x₂ = (1 + √13)/3")));
    // Said, for a moment.
    QWidget* copied = InNotebook("CopiedNote");
    QVERIFY(copied->isVisible());
    QCOMPARE(InNotebook<QLabel>("CopiedNote")->text(), QStringLiteral("Скопировано"));
    QTRY_VERIFY_WITH_TIMEOUT(!copied->isVisible(), 10000);
    // The graph, where the page has one, as one picture in the HTML.
    const bool graphed = std::ranges::any_of(page.lines, [](const writeup::Line& line) {
        return line.role == writeup::LineRole::Graph;
    });
    QCOMPARE(data->html().count(QStringLiteral("<img src=\"data:image/png;base64,")),
             graphed ? 1 : 0);

    // With text selected in the line, the key copies that text.
    Line()->setSelection(0, 2);
    QTest::keyClick(Line(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), Line()->text().left(2));
    QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasHtml());
}

void NotebookWindowTest::savesPdfPngAndSvg_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("PDF") << "SavePdf" << int(Qt::Key_S) << int(Qt::ControlModifier) << "pdf";
    QTest::newRow("PNG") << "SavePng" << int(Qt::Key_S)
                         << int(Qt::ControlModifier | Qt::ShiftModifier) << "png";
    QTest::newRow("SVG") << "SaveSvg" << int(Qt::Key_S)
                         << int(Qt::ControlModifier | Qt::AltModifier) << "svg";
}

void NotebookWindowTest::savesPdfPngAndSvg() {
    QFETCH(QString, action);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, suffix);
    fx_.Solve("1", "-2", "-3");
    OpenFromMenu();
    DialogHand hand;
    hand.savePath = kOutDir + QStringLiteral("/notebook-saved.") + suffix;
    QFile::remove(hand.savePath);
    QTest::keyClick(Line(), static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(hand.saveDialogs, 1);
    QFile file(hand.savePath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The same bytes as the page's file of what the window shows.
    const auto composed = Composed(Line()->text());
    const QByteArray expected = morvela::ui::PageFileBytes(
        std::get<writeup::TypedSolution>(composed).solution,
        suffix == QStringLiteral("pdf")   ? morvela::ui::PageFormat::Pdf
        : suffix == QStringLiteral("png") ? morvela::ui::PageFormat::Png
                                          : morvela::ui::PageFormat::Svg);
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.size() > 1000);
    if (suffix != QStringLiteral("pdf")) {  // a PDF carries the time it was made
        QCOMPARE(bytes, expected);
    } else {
        QVERIFY(bytes.startsWith("%PDF-"));
    }
    QCOMPARE(NotebookAction(qPrintable(action))->shortcut(),
             QKeySequence(QKeyCombination(Qt::KeyboardModifiers(modifiers), Qt::Key(key))));
}

void NotebookWindowTest::unwritableFileIsSaid() {
    fx_.Solve("1", "-2", "-3");
    OpenFromMenu();
    DialogHand hand;
    hand.savePath = kOutDir + QStringLiteral("/no such folder/page.pdf");
    NotebookAction("SavePdf")->trigger();
    QCOMPARE(hand.saveDialogs, 1);
    QCOMPARE(fx_.watch().TakeBoxTexts(),
             QStringList{QStringLiteral("Не удалось записать файл «%1».").arg(hand.savePath)});
}

// The dialog proposes the page's equation as the name, first in the documents folder (the home
// folder where there is none), then in the folder saved in last, while it is there.
void NotebookWindowTest::saveProposesTheEquationInTheLastFolder() {
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(documents).isDir()) {
        documents = QDir::homePath();
    }
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    fx_.Solve("1", "-2", "-3");
    OpenFromMenu();
    DialogHand hand;
    hand.savePath = folder.filePath(QStringLiteral("first.pdf"));
    NotebookAction("SavePdf")->trigger();
    QCOMPARE(hand.saveDialogs, 1);
    QCOMPARE(hand.proposedFile, QDir(documents).filePath(QStringLiteral("x² − 2x − 3 = 0.pdf")));
    QVERIFY(QFile::exists(hand.savePath));

    TypeIntoLine(QStringLiteral("x^2 - 4 < 0; 1/x = 2"));
    hand.savePath = folder.filePath(QStringLiteral("second.png"));
    NotebookAction("SavePng")->trigger();
    QCOMPARE(hand.proposedFile, folder.filePath(QStringLiteral("x² − 4 ‹ 0; 1∕x = 2.png")));

    // Remembered for the next run; a folder since removed gives way to the documents again.
    fx_.TearDown();
    fx_.SetUp();
    fx_.Solve("1", "0", "-1");
    OpenFromMenu();
    hand.savePath = folder.filePath(QStringLiteral("third.svg"));
    NotebookAction("SaveSvg")->trigger();
    QCOMPARE(hand.proposedFile, folder.filePath(QStringLiteral("x² − 1 = 0.svg")));
    QVERIFY(folder.remove());
    hand.savePath = folder.filePath(QStringLiteral("fourth.svg"));
    NotebookAction("SaveSvg")->trigger();
    QCOMPARE(hand.proposedFile, QDir(documents).filePath(QStringLiteral("x² − 1 = 0.svg")));
    fx_.watch().TakeBoxTexts();  // the last file could not be written: its folder is gone
}

void NotebookWindowTest::printShowsThePreview() {
    fx_.Solve("1", "-2", "-3");
    OpenFromMenu();
    DialogHand hand;
    QTest::keyClick(Line(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(hand.previews, 1);
}

// The switch «В клетку»: off, the preview and the saved PDF are plain paper; remembered.
void NotebookWindowTest::printAndPdfGoWithoutTheGridWhenAsked() {
    fx_.Solve("1", "-2", "-3");
    OpenFromMenu();
    auto* squared = InNotebook<QCheckBox>("PrintGrid");
    QVERIFY(squared->isChecked());
    QCOMPARE(squared->text(), FromUtf8(texts::kPrintGrid));
    QVERIFY(squared->isVisible());
    const auto composed = Composed(Line()->text());
    const writeup::WorkedSolution& page = std::get<writeup::TypedSolution>(composed).solution;
    const auto undated = [](QByteArray pdf) {
        const qsizetype date = pdf.indexOf("/CreationDate (");
        return date < 0 ? pdf : pdf.remove(date, pdf.indexOf(')', date) - date);
    };
    DialogHand hand;
    const auto printAndSave = [&](const QString& name) {
        NotebookAction("PrintPage")->trigger();
        hand.savePath = kOutDir + QStringLiteral("/") + name;
        QFile::remove(hand.savePath);
        NotebookAction("SavePdf")->trigger();
        QFile file(hand.savePath);
        return file.open(QIODevice::ReadOnly) ? undated(file.readAll()) : QByteArray();
    };
    const QByteArray squaredPdf = printAndSave(QStringLiteral("notebook-squared.pdf"));
    QCOMPARE(squaredPdf, undated(morvela::ui::PageFileBytes(page, morvela::ui::PageFormat::Pdf)));
    const int squaredGrid = GridPixels(hand.previewPicture);
    hand.previewPicture.save(kOutDir + QStringLiteral("/notebook-preview-squared.png"));

    QTest::mouseClick(squared, Qt::LeftButton, Qt::NoModifier, QPoint(6, squared->height() / 2));
    QVERIFY(!squared->isChecked());
    const QByteArray plainPdf = printAndSave(QStringLiteral("notebook-plain.pdf"));
    QCOMPARE(plainPdf, undated(morvela::ui::PageFileBytes(page, morvela::ui::PageFormat::Pdf, {},
                                                          morvela::ui::Paper::Plain)));
    QVERIFY(plainPdf != squaredPdf);
    const int plainGrid = GridPixels(hand.previewPicture);
    hand.previewPicture.save(kOutDir + QStringLiteral("/notebook-preview-plain.png"));
    QCOMPARE(hand.previews, 2);
    // The preview's pages: the grid only under the graph.
    QVERIFY2(squaredGrid > 2000 && plainGrid < squaredGrid / 3,
             qPrintable(QStringLiteral("%1 and %2").arg(squaredGrid).arg(plainGrid)));
    // The pictures are the sheet the window shows, grid and all.
    hand.savePath = kOutDir + QStringLiteral("/notebook-plain.png");
    QFile::remove(hand.savePath);
    NotebookAction("SavePng")->trigger();
    QFile png(hand.savePath);
    QVERIFY(png.open(QIODevice::ReadOnly));
    QCOMPARE(png.readAll(), morvela::ui::PageFileBytes(page, morvela::ui::PageFormat::Png));

    // A new run: still off, and the main window's «Печать…» prints plain paper too.
    fx_.TearDown();
    fx_.SetUp();
    fx_.Solve("1", "-2", "-3");
    OpenFromMenu();
    QVERIFY(!InNotebook<QCheckBox>("PrintGrid")->isChecked());
    QCOMPARE(morvela::ui::RememberedPaper(), morvela::ui::Paper::Plain);
}

void NotebookWindowTest::zoomFitsTheWidthThenFollowsTheKeys() {
    fx_.Solve("1", "-2", "-3");
    OpenFromMenu();
    QWidget* notebook = Notebook();
    QVERIFY(QTest::qWaitForWindowExposed(notebook));
    auto* scroll = InNotebook<QScrollArea>("PageScroll");
    QWidget* page = InNotebook("NotebookPage");
    const int room = scroll->viewport()->width();
    QVERIFY2(page->width() <= room && page->width() > room - 10,
             qPrintable(QStringLiteral("%1 in %2").arg(page->width()).arg(room)));
    const int fitted = page->width();

    QTest::keyClick(Line(), Qt::Key_Plus, Qt::ControlModifier);
    QVERIFY(std::abs(page->width() - fitted * 1.25) <= 2);
    QTest::keyClick(Line(), Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(Line(), Qt::Key_Minus, Qt::ControlModifier);
    QVERIFY(std::abs(page->width() - fitted / 1.25) <= 2);

    // Ctrl + wheel zooms, a plain wheel scrolls.
    const QPoint at = scroll->viewport()->rect().center();
    const auto wheel = [&](Qt::KeyboardModifiers modifiers) {
        QWheelEvent event(at, scroll->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(scroll->viewport(), &event);
    };
    const int before = page->width();
    wheel(Qt::ControlModifier);
    QVERIFY(std::abs(page->width() - before * 1.25) <= 2);
    wheel(Qt::NoModifier);
    QVERIFY(std::abs(page->width() - before * 1.25) <= 2);

    // Zoomed by hand, a wider window keeps the zoom; fitting again follows the width.
    notebook->resize(notebook->width() + 100, notebook->height());
    QTest::qWait(20);
    QVERIFY(std::abs(page->width() - before * 1.25) <= 2);
    QTest::keyClick(Line(), Qt::Key_0, Qt::ControlModifier);
    QVERIFY(page->width() <= scroll->viewport()->width() &&
            page->width() > scroll->viewport()->width() - 10);
}

// Closed and opened again, the window is as the pupil left it, where it was, unless the main
// window has another equation since.
void NotebookWindowTest::escapeClosesAndReopeningKeepsTheTask() {
    fx_.Solve("1", "-2", "-3");
    OpenFromMenu();
    QWidget* first = Notebook();
    TypeIntoLine(QStringLiteral("x^2 = 1"));
    const QRect place(60, 70, 600, 450);  // moved and made smaller by the pupil
    first->setGeometry(place);
    QTest::keyClick(Line(), Qt::Key_Escape);
    QVERIFY(!first->isVisible());
    // Opened again on the same sheet: the same window, the pupil's task, where it was.
    OpenFromMenu();
    QCOMPARE(Notebook(), first);
    QVERIFY(first->isVisible());
    QCOMPARE(Line()->text(), QStringLiteral("x^2 = 1"));
    QCOMPARE(PageLines(), ExpectedLines(QStringLiteral("x^2 = 1")));
    QCOMPARE(first->geometry(), place);

    // The main window solves while the pupil's text is shown: not followed, and still kept when
    // the window is closed and opened again.
    QVERIFY(WaitActive(fx_.form()));
    fx_.Solve("1", "0", "-4");
    QCOMPARE(Line()->text(), QStringLiteral("x^2 = 1"));
    first->close();
    QTest::keyClick(fx_.Find("Text1"), Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(Line()->text(), QStringLiteral("x^2 = 1"));

    // Fields that hold no equation open it as it was too.
    first->close();
    fx_.Enter("Text1", QStringLiteral("abc"));
    QTest::keyClick(fx_.Find("Text1"), Qt::Key_R, Qt::ControlModifier);
    QVERIFY(first->isVisible());
    QCOMPARE(Line()->text(), QStringLiteral("x^2 = 1"));

    // Another equation in the main window since: that one.
    first->close();
    fx_.Solve("1", "0", "-9");
    QTest::keyClick(fx_.Find("Text1"), Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(Line()->text(), QStringLiteral("x² - 9 = 0"));
    QCOMPARE(Notebook(), first);
}

void NotebookWindowTest::qtSpeaksRussian() {
    QVERIFY(morvela::ui::LoadQtRussian(*qApp));
    std::unique_ptr<QMenu> menu(fx_.Find<QLineEdit>("Text1")->createStandardContextMenu());
    QStringList items;
    for (QAction* action : menu->actions()) {
        items << action->text().remove(u'&').section(u'\t', 0, 0);
    }
    QVERIFY2(items.contains(QStringLiteral("Копировать")), qPrintable(items.join(u'|')));
    QVERIFY2(items.contains(QStringLiteral("Вставить")), qPrintable(items.join(u'|')));
    // The standard buttons of the dialogs too.
    QMessageBox box(QMessageBox::Question, QString(), QString(),
                    QMessageBox::Yes | QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Cancel)->text().remove(u'&'), QStringLiteral("Отмена"));
}

void NotebookWindowTest::pageIsReadLineByLine() {
    fx_.Solve("3", "-2", "-4");
    OpenFromMenu();
    QWidget* page = InNotebook("NotebookPage");
    QAccessibleInterface* document = QAccessible::queryAccessibleInterface(page);
    QCOMPARE(document->role(), QAccessible::Document);
    QCOMPARE(document->text(QAccessible::Name), FromUtf8(texts::kDescribePage));
    const QStringList expected = ExpectedLines(Line()->text());
    QCOMPARE(document->childCount(), expected.size());
    const QRect pageRect(page->mapToGlobal(QPoint(0, 0)), page->size());
    int lastTop = -1;
    for (int i = 0; i < document->childCount(); ++i) {
        QAccessibleInterface* line = document->child(i);
        QCOMPARE(line->role(), QAccessible::StaticText);
        QCOMPARE(line->parent(), document);
        QCOMPARE(document->indexOfChild(line), i);
        QCOMPARE(line->text(QAccessible::Name), expected[i]);
        // In reading order down the page, each where it is drawn.
        QVERIFY(pageRect.contains(line->rect()));
        QVERIFY(line->rect().top() > lastTop);
        lastTop = line->rect().top();
        QCOMPARE(document->childAt(line->rect().center().x(), line->rect().center().y()), line);
    }

    // Another equation: the children are the new page's lines.
    TypeIntoLine(QStringLiteral("2x - 4 = 0"));
    QStringList read;
    for (int i = 0; i < document->childCount(); ++i) {
        read << document->child(i)->text(QAccessible::Name);
    }
    QCOMPARE(read, ExpectedLines(QStringLiteral("2x - 4 = 0")));
    QVERIFY(read.contains(QStringLiteral("Ответ: x = 2")));

    // Horner's scheme is read row by row, each row's root before its entries.
    TypeIntoLine(QStringLiteral("x^3 + 2x^2 - 5x - 6 = 0"));
    read.clear();
    for (int i = 0; i < document->childCount(); ++i) {
        read << document->child(i)->text(QAccessible::Name);
    }
    QCOMPARE(read, ExpectedLines(QStringLiteral("x^3 + 2x^2 - 5x - 6 = 0")));
    QVERIFY(read.contains(QStringLiteral("Таблица: 1, 2, −5, −6; −1: 1, 1, −6, 0")));
}

void NotebookWindowTest::pictureOfTheWindow_data() {
    QTest::addColumn<QString>("equation");
    QTest::newRow("product") << "(x - 1)(x + 3) = 12";
    QTest::newRow("no roots") << "x^2 + 2x + 5 = 0";
    QTest::newRow("incomplete") << "3x^2 = 12";
    QTest::newRow("linear") << "2x - 4 = 0";
}

// The window as a pupil sees it, written beside the other pictures for people to look at: the
// page shows the exercise book's grid and the solution's ink, scaled to the window's width.
void NotebookWindowTest::pictureOfTheWindow() {
    QFETCH(QString, equation);
    morvela::ui::OpenArguments(*fx_.form(), {QStringLiteral("morvela"), equation});
    QWidget* notebook = Notebook();
    QVERIFY(QTest::qWaitForWindowExposed(notebook));
    const QImage picture = notebook->grab().toImage();
    QVERIFY(picture.save(kOutDir + QStringLiteral("/notebook-") +
                         QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-') +
                         QStringLiteral(".png")));
    QWidget* page = InNotebook("NotebookPage");
    const QRect area(page->mapTo(notebook, QPoint(0, 0)), page->size());
    const QRect shown = area.intersected(picture.rect());
    QVERIFY(shown.width() > picture.width() / 2 && shown.height() > 100);
    int grid = 0, ink = 0;
    for (int y = shown.top(); y <= shown.bottom(); ++y) {
        for (int x = shown.left(); x <= shown.right(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            grid += qBlue(pixel) > 200 && qBlue(pixel) - qRed(pixel) > 40;
            ink += qGray(pixel) < 110;
        }
    }
    const int pixels = shown.width() * shown.height();
    QVERIFY2(grid > pixels / 50 && ink > pixels / 400 && ink < pixels / 4,
             qPrintable(QStringLiteral("grid %1, ink %2 of %3").arg(grid).arg(ink).arg(pixels)));
}

void NotebookWindowTest::closingAndReopeningLeavesNothingBehind() {
    constexpr int kCycles = 300;
    constexpr int kWarmUpCycles = 50;
    constexpr long kRssGrowthBoundKb = 1024;
    fx_.Solve("3", "-2", "-4");
    qsizetype warmWidgets = 0;
    qsizetype warmObjects = 0;
    long warmKb = 0;
    for (int cycle = 1; cycle <= kCycles; ++cycle) {
        QVERIFY(WaitActive(fx_.form()));
        QTest::keyClick(fx_.Find("Text1"), Qt::Key_R, Qt::ControlModifier);
        QWidget* notebook = Notebook();
        QVERIFY(notebook != nullptr && notebook->isVisible());
        QVERIFY(WaitActive(notebook));
        TypeIntoLine(cycle % 2 ? QStringLiteral("x^2 = 4") : QStringLiteral("x^^"));
        QTest::keyClick(InNotebook("NotebookPage"), Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(Line(), Qt::Key_Escape);
        QVERIFY2(!notebook->isVisible(), qPrintable(QString::number(cycle)));
        if (cycle == kWarmUpCycles) {
            warmWidgets = QApplication::allWidgets().size();
            warmObjects = fx_.form()->findChildren<QObject*>().size();
            warmKb = ResidentKb();
        }
    }
    QCOMPARE(QApplication::allWidgets().size(), warmWidgets);
    QCOMPARE(fx_.form()->findChildren<QObject*>().size(), warmObjects);
    const long endKb = ResidentKb();
    qInfo("resident: %ld kB after %d cycles, %ld kB after %d", warmKb, kWarmUpCycles, endKb,
          kCycles);
    if (kUnderAddressSanitizer) {
        return;  // it keeps freed memory in quarantine
    }
    QVERIFY(warmKb > 0 && endKb > 0);
    QVERIFY2(endKb - warmKb < kRssGrowthBoundKb,
             qPrintable(QStringLiteral("grew by %1 kB").arg(endKb - warmKb)));
}

void NotebookWindowTest::headlessRunWritesPages_data() {
    QTest::addColumn<QStringList>("arguments");  // %1: the output folder
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("files");  // written, in the output folder
    QTest::addColumn<QString>("error");      // on standard error
    QTest::newRow("PDF and PNG") << QStringList{"--solve", "(x - 1)(x + 3) = 12",
                                                "--pdf",   "%1/a.pdf",
                                                "--png",   "%1/a.png"}
                                 << 0 << QStringList{"a.pdf", "a.png"} << "";
    QTest::newRow("PNG alone") << QStringList{"--solve", "2x - 4 = 0", "--png", "%1/b.png"} << 0
                               << QStringList{"b.png"} << "";
    QTest::newRow("not an equation")
        << QStringList{"--solve", "x^^2", "--pdf", "%1/c.pdf"} << 1 << QStringList{}
        << "Показатель степени в «x^^» должен быть целым числом от 1 до 9.";
    QTest::newRow("empty equation") << QStringList{"--solve", "", "--pdf", "%1/d.pdf"} << 1
                                    << QStringList{} << "Уравнение не записано: строка пустая.";
    QTest::newRow("unwritable file")
        << QStringList{"--solve", "x^2 = 4", "--pdf", "%1/no such folder/e.pdf"} << 3
        << QStringList{} << "Не удалось записать файл «%1/no such folder/e.pdf».";
}

void NotebookWindowTest::headlessRunWritesPages() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QStringList, files);
    QFETCH(QString, error);
    QTemporaryDir out;
    QVERIFY(out.isValid());
    for (QString& argument : arguments) {
        argument.replace(QStringLiteral("%1"), out.path());
    }
    // No display and no platform chosen: the run must not need one.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(QString::fromLatin1(name));
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(MORVELA_PROGRAM), arguments);
    QVERIFY(program.waitForFinished(60000));
    const QString stderrText = QString::fromUtf8(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == status, qPrintable(stderrText));
    if (!error.isEmpty()) {
        QVERIFY2(stderrText.contains(error.replace(QStringLiteral("%1"), out.path())),
                 qPrintable(stderrText));
    }
    QCOMPARE(QDir(out.path()).entryList(QDir::Files, QDir::Name), files);
    for (const QString& name : files) {
        QFile file(out.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray head = file.read(8);
        QVERIFY(name.endsWith(QStringLiteral(".pdf")) ? head.startsWith("%PDF-")
                                                      : head.startsWith("\x89PNG"));
    }
}

QTEST_MAIN(NotebookWindowTest)
#include "notebook_window_test.moc"
