// The main window: start state, placing and stacking, solves typed as a user types them, the
// message boxes, a stale or kept sheet, the focus order, Escape and closing.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "solver/input_check.h"
#include "solver/texts.h"
#include "ui/line_widget.h"
#include "ui_fixture.h"

using morvela::SolutionSheet;
using morvela::ui::LineWidget;
using morvela::ui::test::Difference;
using morvela::ui::test::SolverAnswer;
using morvela::ui::test::ViewOf;
using morvela::ui::test::WindowFixture;
using Captions = QMap<QString, QString>;

namespace {

// Builds the QString from the view's pointer and length, so the bytes need no terminating null;
// they are read as UTF-8 because the solver's texts are Cyrillic.
QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), text.size());
}

// Turns the solver's messages into a QStringList in their original order. This lets a test compare
// what the solver reports with the box texts the watch captured, one list against the other.
QStringList Messages(const morvela::SolveOutcome& outcome) {
    QStringList texts;
    for (std::string_view m : outcome.messages) {
        texts << Utf8(m);
    }
    return texts;
}

}  // namespace

// Qt Test calls init before and cleanup after every test function, and again for every data row.
// Each row therefore starts on a freshly set-up window and never sees the sheet or field texts of
// the row before it.
class MainWindowTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void init() { fx_.SetUp(); }
    void cleanup() { fx_.TearDown(); }

    void startState();
    void controlsStandWhereTheLayoutPutsThem_data();
    void controlsStandWhereTheLayoutPutsThem();
    void overlappingControlsCoverInTableOrder_data();
    void overlappingControlsCoverInTableOrder();
    void typedSolve_data();
    void typedSolve();
    void messageBoxes_data();
    void messageBoxes();
    void failedSolveKeepsEarlierSheet();
    void typingAfterSolveLeavesSheetStale();
    void tabVisitsFieldsAndEnabledFactorCommandOnly();
    void escapeDoesNothing();
    void closingEndsTheProgramWithoutQuestion_data();
    void closingEndsTheProgramWithoutQuestion();

  private:
    // The one piece of shared state: every test reaches the window, its controls, the box watch
    // and the rendered view through this fixture.
    WindowFixture fx_;
};

// Checks the window as it stands before any input: fixed size and buttons, the captions, empty
// fields with focus in A, a hidden solution sheet, and the presence of every named control.
void MainWindowTest::startState() {
    auto* form = fx_.form();
    QCOMPARE(form->objectName(), QStringLiteral("Form1"));
    QCOMPARE(form->windowTitle(), QStringLiteral("Morvela"));
    QCOMPARE(form->size(), QSize(471, 306));
    // Equal minimum and maximum sizes pin the window at 471 by 306. Together with the missing
    // maximize hint, the user cannot resize it.
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QVERIFY(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(form->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!form->windowIcon().isNull());

    for (const char* name : {"Text1", "Text2", "Text3"}) {
        QVERIFY(fx_.Find<QLineEdit>(name)->text().isEmpty());
    }
    QCOMPARE(QApplication::focusWidget(), fx_.Find("Text1"));
    QCOMPARE(fx_.Find<QLabel>("Label9")->text(), QStringLiteral("ax\u00B2+ bx + c = 0"));
    QCOMPARE(fx_.Find<QLabel>("Label1")->text(), QStringLiteral("Решение квадратных уравнений"));
    QCOMPARE(fx_.Find<QGroupBox>("Frame1")->title(),
             QStringLiteral("Введите исходные данные уравнения"));
    QCOMPARE(fx_.Find<QLabel>("Label2")->text(), QStringLiteral("A ="));
    QCOMPARE(fx_.Find<QPushButton>("Command1")->text(), QStringLiteral("Решить"));
    QVERIFY(fx_.Find<QPushButton>("Command1")->isDefault());
    QCOMPARE(fx_.Find<QPushButton>("Command3")->text(), QStringLiteral("Разложить на множители"));

    // Every solution slot hidden, the two fixed remarks in place, the factor command greyed.
    const auto view = fx_.View();
    // Each cell pairs a visibility flag (first) with its caption (second). At start no cell may be
    // visible, but the captions of hidden cells are still checked below.
    for (const auto& [name, slot] : view.cells) {
        QVERIFY2(!slot.first, qPrintable(name));
    }
    QVERIFY(!view.factorEnabled);
    QCOMPARE(view.cells.at("Label19").second, QStringLiteral("Неполное квадратное уравнение."));
    QCOMPARE(view.cells.at("Label21").second, QStringLiteral("Уравнение не имеет корней."));
    // Difference returns an empty string when the two views agree and otherwise describes the
    // mismatches, which QVERIFY2 prints. Comparing with the view of an empty SolutionSheet ties
    // the start state to the same rendering a failed solve falls back to.
    const QString diff = Difference(view, ViewOf(SolutionSheet{}));
    QVERIFY2(diff.isEmpty(), qPrintable(diff));

    // Every control of the window carries its name.
    for (int i = 1; i <= 30; ++i) {
        // findChild searches the whole tree below the form, so a label inside Frame1 is found too.
        // Only the exact names Label1 to Label30 are accepted.
        QVERIFY(form->findChild<QLabel*>(QStringLiteral("Label%1").arg(i)));
    }
    for (int i = 1; i <= 11; ++i) {
        // The eleven lines must be LineWidget instances; a plain QWidget with the same name would
        // make findChild return null.
        QVERIFY(form->findChild<LineWidget*>(QStringLiteral("Line%1").arg(i)));
    }
}

// Each row gives a control's geometry in its parent's coordinates. Text1 and Label4 sit inside
// Frame1, so their rectangles are relative to the frame, not the form.
void MainWindowTest::controlsStandWhereTheLayoutPutsThem_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");  // pixels, in the control's container
    QTest::newRow("button") << "Command3" << QRect(136, 256, 201, 25);
    QTest::newRow("frame") << "Frame1" << QRect(0, 33, 465, 41);
    QTest::newRow("field in frame") << "Text1" << QRect(32, 16, 57, 19);
    QTest::newRow("label in frame") << "Label4" << QRect(184, 19, 25, 17);
    // The title band starts at y = -1, one pixel above the form's top edge, so geometry must keep
    // the negative offset.
    QTest::newRow("title band") << "Label1" << QRect(0, -1, 465, 36);
    QTest::newRow("radicand") << "Label22" << QRect(48, 168, 81, 17);
    QTest::newRow("left-hand side") << "Label12" << QRect(0, 136, 33, 17);
    QTest::newRow("discriminant line") << "Label5" << QRect(8, 96, 433, 17);
    QTest::newRow("fraction bar") << "Line6" << QRect(40, 144, 89, 1);
    QTest::newRow("radical stroke") << "Line9" << QRect(44, 168, 5, 17);
    QTest::newRow("separator") << "Line4" << QRect(0, 249, 465, 1);
}

void MainWindowTest::controlsStandWhereTheLayoutPutsThem() {
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    // geometry() is relative to the parent widget, which matches how the rows are written.
    // qPrintable turns the name into the char pointer Find takes.
    QCOMPARE(fx_.Find(qPrintable(name))->geometry(), rect);
}

// Each row names a control that must be painted over another it overlaps, for example a fraction
// bar over the numerator and denominator it crosses.
void MainWindowTest::overlappingControlsCoverInTableOrder_data() {
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");
    QTest::newRow("bar over denominator") << "Line6"
                                          << "Label11";
    QTest::newRow("bar over numerator") << "Line6"
                                        << "Label10";
    QTest::newRow("second bar") << "Line7"
                                << "Label15";
    QTest::newRow("third bar") << "Line11"
                               << "Label28";
    QTest::newRow("overbar over radicand") << "Line8"
                                           << "Label22";
    QTest::newRow("remark over discriminant") << "Label19"
                                              << "Label5";
    QTest::newRow("verdict over rearranged equation") << "Label7"
                                                      << "Label20";
    QTest::newRow("equation over discriminant") << "Label8"
                                                << "Label5";
    QTest::newRow("edge lines over title band") << "Line3"
                                                << "Label1";
    QTest::newRow("top edge dark over light") << "Line1"
                                              << "Line2";
    QTest::newRow("frame over title band") << "Frame1"
                                           << "Label1";
    QTest::newRow("buttons over labels") << "Command1"
                                         << "Label30";
}

void MainWindowTest::overlappingControlsCoverInTableOrder() {
    QFETCH(QString, upper);
    QFETCH(QString, lower);
    // Among siblings, the later child is painted over the earlier one.
    const QObjectList& siblings = fx_.form()->children();
    // Both controls must be direct children of the form. A name found deeper in the tree gets
    // index -1 in this list, which cannot satisfy the comparison as the upper control.
    QVERIFY(siblings.indexOf(fx_.Find(qPrintable(upper))) >
            siblings.indexOf(fx_.Find(qPrintable(lower))));
}

// captions holds only a sample of the sheet's texts; the full sheet is checked against the
// solver's own answer. messages lists the expected box texts, and factorEnabled the expected state
// of Command3.
void MainWindowTest::typedSolve_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("enterIn");
    QTest::addColumn<Captions>("captions");  // a few captions as the worked examples print them
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("factorEnabled");

    // Traced: D = 3² − 4·2·(−5) = 9 + 40 = 49, √D = 7, so x = (−3 + 7)/4 = 1 and x = (−3 − 7)/4 =
    // −2.5.
    QTest::newRow("two roots, Enter in C")
        << "2"
        << "3"
        << "-5"
        << "Text3"
        << Captions{{"Label8", "2x² + 3x - 5 = 0"},
                    {"Label5", "D = 3² - 4 * 2 * (-5) = 9 + 40 = 49"},
                    {"Label7", "D > 0. Уравнение имеет два корня."},
                    {"Label12", "x ="},
                    {"Label10", "-3 + 7"},
                    {"Label11", "4"},
                    {"Label13", "=  1"},
                    {"Label14", "-3 - 7"},
                    {"Label17", "= -2.5"}}
        << QStringList{} << true;
    // D = 1 + 4 = 5 is not a perfect square, so the numerators keep √5 and the remark about the
    // rounded root appears.
    QTest::newRow("root of D in radical form, Enter in A")
        << "1"
        << "1"
        << "-1"
        << "Text1"
        << Captions{{"Label10", "-1 + √5"},
                    {"Label14", "-1 - √5"},
                    {"Label18", "(Корень из дискриминанта округлён.)"}}
        << QStringList{} << true;
    // D = 4 − 20 = −16 < 0: no roots, and the factor command stays disabled.
    QTest::newRow("no real roots, Enter in B")
        << "1"
        << "2"
        << "5"
        << "Text2"
        << Captions{{"Label5", "D = 2² - 4 * 1 * 5 = 4 + (-20) = -16"},
                    {"Label7", "D < 0. Уравнение не имеет корней."}}
        << QStringList{} << false;
    // With b = 0 the sheet takes the incomplete route: 2x² = 8, x² = 4, x = ±2, written with a
    // radicand of 4.
    QTest::newRow("incomplete, b = 0")
        << "2"
        << "0"
        << "-8"
        << "Text3"
        << Captions{{"Label8", "2x² - 8 = 0"}, {"Label19", "Неполное квадратное уравнение."},
                    {"Label20", "2x² = 8"},    {"Label12", "x²="},
                    {"Label13", "=  4"},       {"Label22", " 4"},
                    {"Label17", "= +/-  2"}}
        << QStringList{} << false;
    // With c = 0 the sheet factors out x: x(2x + 3) = 0 gives 0, or 2x = −3 and x = −1.5.
    QTest::newRow("incomplete, c = 0") << "2"
                                       << "3"
                                       << "0"
                                       << "Text3"
                                       << Captions{{"Label20", "x ( 2x + 3 ) = 0"},
                                                   {"Label23", "0"},
                                                   {"Label25", "2x = -3"},
                                                   {"Label29", "= -1.5"}}
                                       << QStringList{} << false;
    QTest::newRow("rejected: letters")
        << "1"
        << "abc"
        << "2"
        << "Text3" << Captions{}
        << QStringList{"Значения переменных A, B и C должны быть числового типа."} << false;
    QTest::newRow("rejected: Cyrillic letter")
        << "5д"
        << "1"
        << "2"
        << "Text1" << Captions{}
        << QStringList{"Значения переменных A, B и C должны быть числового типа."} << false;
    // A of zero passes the numeric check but brings a warning and no sheet, so the expected view
    // is the empty one.
    QTest::newRow("a is zero: warned, nothing solved")
        << "0"
        << "2"
        << "3"
        << "Text3" << Captions{} << QStringList{"Переменная A не должна быть равна нулю."} << false;
}

// Drives the window with typed strings, then computes the solver's answer from the same strings
// separately. The window must match that answer in three ways: box texts, the whole sheet, and the
// sampled captions.
void MainWindowTest::typedSolve() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    QFETCH(QString, enterIn);
    QFETCH(Captions, captions);
    QFETCH(QStringList, messages);
    QFETCH(bool, factorEnabled);

    fx_.Solve(a, b, c, qPrintable(enterIn));

    const morvela::SolveOutcome answer = SolverAnswer(a, b, c);
    // Box texts and solver messages are each compared with the row's list, so the window shows
    // exactly what the solver reports and the row's expectation is pinned as well.
    QCOMPARE(fx_.watch().TakeBoxTexts(), messages);
    QCOMPARE(Messages(answer), messages);

    const auto view = fx_.View();
    // When the solver produces no solution, the expected view is that of an empty sheet. This
    // holds because each row starts from a fresh window.
    const QString diff =
        Difference(view, ViewOf(answer.solved ? answer.solved->sheet : SolutionSheet{}));
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    // Every sampled caption must be both visible and exactly equal; a matching text in a hidden
    // cell still fails.
    for (auto it = captions.cbegin(); it != captions.cend(); ++it) {
        QVERIFY2(view.cells.at(it.key()).first, qPrintable(it.key()));
        QCOMPARE(view.cells.at(it.key()).second, it.value());
    }
    QCOMPARE(view.factorEnabled, factorEnabled);
}

// fields holds the field texts after the solve, which shows how empty fields are rewritten. An
// empty field becomes "0" before checking.
void MainWindowTest::messageBoxes_data() {
    QTest::addColumn<QStringList>("typed");     // A, B, C
    QTest::addColumn<QStringList>("messages");  // in the order shown
    QTest::addColumn<QStringList>("fields");    // the field texts afterwards
    const QString zeroA = Utf8(morvela::texts::kMsgZeroA);
    // All three fields empty: each is written as 0, so A is zero and only the zero-A warning is
    // shown.
    QTest::newRow("all empty: zeros written, one warning")
        << QStringList{"", "", ""} << QStringList{zeroA} << QStringList{"0", "0", "0"};
    // Empty A becomes 0 and is warned about first; then the letters in B bring the non-numeric
    // box, in that order.
    QTest::newRow("two boxes in order")
        << QStringList{"", "abc", "1"} << QStringList{zeroA, Utf8(morvela::texts::kMsgNotNumeric)}
        << QStringList{"0", "abc", "1"};
    // A "-" and B "-0" bring only the bad-B message. Fields with a minus are left as typed, not
    // rewritten.
    QTest::newRow("minus-and-zero test before lone minus")
        << QStringList{"-", "-0", "1"} << QStringList{Utf8(morvela::texts::kMsgBadB)}
        << QStringList{"-", "-0", "1"};
    // With A = 3 and empty B and C, the equation 3x² = 0 solves without any box, and B and C read
    // 0 afterwards.
    QTest::newRow("empty b and c become zero and solve")
        << QStringList{"3", "", ""} << QStringList{} << QStringList{"3", "0", "0"};
}

// Every box shown must be a modal warning titled "Ошибка" with only an OK button; the texts are
// collected in the order the boxes appeared.
void MainWindowTest::messageBoxes() {
    QFETCH(QStringList, typed);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, fields);

    fx_.Solve(typed[0], typed[1], typed[2], "Text1");

    const QList<morvela::ui::test::SeenBox> boxes = fx_.watch().TakeBoxes();
    QStringList texts;
    for (const auto& box : boxes) {
        texts << box.text;
        QCOMPARE(box.title, QStringLiteral("Ошибка"));
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(box.modal);
    }
    QCOMPARE(texts, messages);
    QCOMPARE(Messages(SolverAnswer(typed[0], typed[1], typed[2])), messages);
    QCOMPARE(fx_.Find<QLineEdit>("Text1")->text(), fields[0]);
    QCOMPARE(fx_.Find<QLineEdit>("Text2")->text(), fields[1]);
    QCOMPARE(fx_.Find<QLineEdit>("Text3")->text(), fields[2]);
}

// A solve that fails, either rejected input or A of zero, must leave the earlier sheet exactly as
// it was rather than clearing it.
void MainWindowTest::failedSolveKeepsEarlierSheet() {
    fx_.Solve("2", "3", "-5");
    const auto solved = fx_.View();
    QVERIFY(solved.cells.at("Label10").first);

    fx_.Solve("-0", "3", "-5", "Text1");
    // "-0" for A is rejected with its own message, not the zero-A warning.
    QCOMPARE(fx_.watch().TakeBoxTexts(), QStringList{"Неверное значение A."});
    QVERIFY(fx_.Activate());
    QVERIFY2(Difference(fx_.View(), solved).isEmpty(), qPrintable(Difference(fx_.View(), solved)));

    // A of zero passes the check but no case applies: the sheet stays too.
    fx_.Solve("0", "3", "-5", "Text1");
    QCOMPARE(fx_.watch().TakeBoxTexts(), QStringList{"Переменная A не должна быть равна нулю."});
    QVERIFY2(Difference(fx_.View(), solved).isEmpty(), qPrintable(Difference(fx_.View(), solved)));
}

// Editing a field alone does not redraw the sheet. The old solution stays until Command1 is
// clicked, and then the new field values are used.
void MainWindowTest::typingAfterSolveLeavesSheetStale() {
    fx_.Solve("2", "3", "-5");
    const auto solved = fx_.View();

    fx_.Enter("Text2", "0");
    fx_.Enter("Text3", "-8");
    QVERIFY2(Difference(fx_.View(), solved).isEmpty(), qPrintable(Difference(fx_.View(), solved)));

    // The typing has been read all the same: the next solve is of 2x² - 8 = 0.
    QTest::mouseClick(fx_.Find("Command1"), Qt::LeftButton);
    const auto resolved = fx_.View();
    // The optional is dereferenced directly because 2x² − 8 = 0 is expected to solve.
    const auto wanted = ViewOf(SolverAnswer("2", "0", "-8").solved->sheet);
    QVERIFY2(Difference(resolved, wanted).isEmpty(), qPrintable(Difference(resolved, wanted)));
    QCOMPARE(resolved.cells.at("Label8").second, QStringLiteral("2x² - 8 = 0"));
}

// Command1 and Command2 take focus only on click, so Tab passes them by. Command3 joins the tab
// chain only while it is enabled.
void MainWindowTest::tabVisitsFieldsAndEnabledFactorCommandOnly() {
    QCOMPARE(fx_.Find("Command1")->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(fx_.Find("Command2")->focusPolicy(), Qt::ClickFocus);

    // Presses the key count times on whatever widget has focus, recording the focused widget's
    // name after each press.
    const auto tabs = [this](Qt::Key key, int count) {
        QStringList visited;
        for (int i = 0; i < count; ++i) {
            QTest::keyClick(QApplication::focusWidget(), key);
            visited << QApplication::focusWidget()->objectName();
        }
        return visited;
    };
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Text1"));
    // With Command3 disabled, three Tabs cycle through A, B and C back to A.
    QCOMPARE(tabs(Qt::Key_Tab, 3), (QStringList{"Text2", "Text3", "Text1"}));

    fx_.Solve("2", "3", "-5", "Text1");
    QVERIFY(fx_.Find("Command3")->isEnabled());
    // Clicking Text1 starts the walk from A whatever widget the solve left focused.
    QTest::mouseClick(fx_.Find("Text1"), Qt::LeftButton);
    QCOMPARE(tabs(Qt::Key_Tab, 4), (QStringList{"Text2", "Text3", "Command3", "Text1"}));
    // Backtab from Text1 walks the chain in reverse: Command3 first, then Text3.
    QCOMPARE(tabs(Qt::Key_Backtab, 2), (QStringList{"Command3", "Text3"}));
}

// Escape, pressed both in a field and on the form, neither closes the window, clears the field,
// nor changes the sheet.
void MainWindowTest::escapeDoesNothing() {
    fx_.Solve("2", "3", "-5");
    const auto solved = fx_.View();
    QTest::keyClick(fx_.Find("Text2"), Qt::Key_Escape);
    QTest::keyClick(fx_.form(), Qt::Key_Escape);
    QVERIFY(fx_.form()->isVisible());
    QCOMPARE(fx_.Find<QLineEdit>("Text2")->text(), QStringLiteral("3"));
    QVERIFY(Difference(fx_.View(), solved).isEmpty());
}

void MainWindowTest::closingEndsTheProgramWithoutQuestion_data() {
    QTest::addColumn<bool>("byButton");
    QTest::newRow("Закрыть") << true;
    QTest::newRow("close box") << false;
}

// Both ways of closing, Command2 and close(), are checked after a solve, so a filled sheet does
// not bring up a question.
void MainWindowTest::closingEndsTheProgramWithoutQuestion() {
    QFETCH(bool, byButton);
    fx_.Solve("2", "3", "-5");
    if (byButton) {
        QTest::mouseClick(fx_.Find("Command2"), Qt::LeftButton);
    } else {
        QVERIFY(fx_.form()->close());
    }
    // Closed, with nothing asked (the modal watch would report a box), and it was the program's
    // only window: the application quits once the last such window has closed.
    QVERIFY(!fx_.form()->isVisible());
    // With WA_QuitOnClose set, the application quits once its last such window has closed.
    QVERIFY(fx_.form()->testAttribute(Qt::WA_QuitOnClose));
    // No other top-level widget may remain visible, a message box included.
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
    }
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
