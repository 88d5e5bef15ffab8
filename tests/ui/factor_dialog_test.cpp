// "Разложить на множители": the solve runs again first, then the dialog opens, modal, centred on
// the main window, with the factorization line of the fields as they stand; "OK" or Enter closes
// and discards it, Escape does not.

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "solver/factorization.h"
#include "solver/texts.h"
#include "ui_fixture.h"

using morvela::ui::test::WindowFixture;

namespace {

// The line the solver composes after the factor command's solve of these field texts.
QString SolverLine(const QString& a, const QString& b, const QString& c) {
    // A fresh state for each call, so nothing solved earlier carries into the expected line. The
    // expectation comes from the solver itself rather than a fixed string. For the texts "2", "3",
    // "8" it is the no-roots text, as checked below.
    morvela::SolverState state;
    const std::array<std::string, 3> texts{a.toStdString(), b.toStdString(), c.toStdString()};
    morvela::SolveCommand(state, {texts[0], texts[1], texts[2]});
    return QString::fromStdString(morvela::FactorizationText(state));
}

// Filled in inside the dialog hook, because the dialog is gone once the click returns. The
// QPointer then reads null, which the test checks to show the dialog was discarded.
struct DialogSeen {
    QPointer<QDialog> dialog;
    QString title;
    Qt::WindowFlags flags;
    bool modal = false;
    QSize size;
    QSize minimumSize;
    QSize maximumSize;
    QPoint centre;
    QWidget* owner = nullptr;
    QString focus;
    bool okIsDefault = false;
    QString okText;
    QRect okRect;
    QRect lineRect;
    bool okCoversLine = false;
    bool linkNormal = false;
};

}  // namespace

class FactorDialogTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Each test function starts from a new window and ends with it torn down.
    void init() { fx_.SetUp(); }
    void cleanup() { fx_.TearDown(); }

    void opensModalOverTheMainWindow();
    void solvesAgainBeforeOpening();
    void rejectedInputStillOpensAfterTheBox();
    void createdAnewForEachOpening();
    void enterClosesEscapeDoesNot();
    void enterOnFocusedFactorCommandPressesIt();

  private:
    WindowFixture fx_;
};

void FactorDialogTest::opensModalOverTheMainWindow() {
    fx_.Solve("2", "3", "-5");
    DialogSeen seen;
    // Everything is read while the dialog is open. After the click only the recorded values are
    // left.
    fx_.watch().SetDialogHook([&](QDialog* dialog) {
        seen.dialog = dialog;
        seen.title = dialog->windowTitle();
        seen.flags = dialog->windowFlags();
        seen.modal = dialog->isModal();
        seen.size = dialog->size();
        seen.minimumSize = dialog->minimumSize();
        seen.maximumSize = dialog->maximumSize();
        seen.centre = dialog->geometry().center();
        seen.owner = dialog->parentWidget();
        // The widget that has the focus when the dialog is active (no window manager activates
        // it here).
        seen.focus = dialog->focusWidget() ? dialog->focusWidget()->objectName() : QString();
        auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("Command1"));
        auto* line = dialog->findChild<QLabel*>(QStringLiteral("Label1"));
        seen.okIsDefault = ok->isDefault();
        seen.okText = ok->text();
        seen.okRect = ok->geometry();
        seen.lineRect = line->geometry();
        // A later sibling is drawn over an earlier one. With OK at (184, 32, 73, 25) and the line
        // at (8, 8, 433, 25), whose bottom row is 32, the two share row 32, and OK must win there.
        seen.okCoversLine = dialog->children().indexOf(ok) > dialog->children().indexOf(line);
    });
    QTest::mouseClick(fx_.Find("Command3"), Qt::LeftButton);

    QCOMPARE(fx_.watch().TakeDialogLines(),
             QStringList{QStringLiteral("2x² + 3x - 5 = 2(x - 1)(x + 2.5)")});
    QVERIFY(seen.dialog.isNull());  // discarded on close
    QCOMPARE(seen.title, QStringLiteral("Разложение трёхчлена на множители"));
    QVERIFY(seen.modal);
    QCOMPARE(seen.owner, fx_.form());
    // Equal minimum and maximum sizes mean the dialog cannot be resized.
    QCOMPARE(seen.size, QSize(452, 63));
    QCOMPARE(seen.minimumSize, seen.maximumSize);
    // None of the title-bar buttons or the system menu may be there. CustomizeWindowHint is what
    // lets the title bar go without them.
    QVERIFY(!(seen.flags &
              (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
               Qt::WindowMaximizeButtonHint | Qt::WindowContextHelpButtonHint)));
    QVERIFY(seen.flags & Qt::CustomizeWindowHint);
    // A tolerance of 2 because halving an odd difference in size rounds: the 471-pixel-wide window
    // and the 452-pixel-wide dialog differ by 19.
    QVERIFY((seen.centre - fx_.form()->geometry().center()).manhattanLength() <= 2);
    QCOMPARE(seen.focus, QStringLiteral("Command1"));
    QVERIFY(seen.okIsDefault);
    QCOMPARE(seen.okText, QStringLiteral("OK"));
    QCOMPARE(seen.okRect, QRect(184, 32, 73, 25));
    QCOMPARE(seen.lineRect, QRect(8, 8, 433, 25));
    QVERIFY(seen.okCoversLine);
}

void FactorDialogTest::solvesAgainBeforeOpening() {
    fx_.Solve("2", "3", "-5");
    // Text3 is changed without solving. Only the click's own solve can make the dialog show the
    // no-roots line and disable the factor command.
    fx_.Enter("Text3", "8");  // now 2x² + 3x + 8: no real roots
    QTest::mouseClick(fx_.Find("Command3"), Qt::LeftButton);

    QCOMPARE(fx_.watch().TakeDialogLines(), QStringList{SolverLine("2", "3", "8")});
    // Shows the expected line really is the no-roots text, not whatever the solver happened to
    // give.
    QCOMPARE(SolverLine("2", "3", "8"), QString::fromUtf8(morvela::texts::kFactorNoRoots));
    const auto view = fx_.View();
    QCOMPARE(view.cells.at("Label8").second, QStringLiteral("2x² + 3x + 8 = 0"));
    QCOMPARE(view.cells.at("Label7").second, QStringLiteral("D < 0. Уравнение не имеет корней."));
    QVERIFY(!view.factorEnabled);
}

void FactorDialogTest::rejectedInputStillOpensAfterTheBox() {
    fx_.Solve("2", "3", "-5");
    const auto solved = fx_.View();
    fx_.Enter("Text2", "3a");
    QStringList boxesBeforeDialog;
    // The box texts are taken at the moment the dialog opens, which proves the box came first.
    // Afterwards the view equals the one before the bad input, so a rejected solve leaves the
    // window as it was.
    fx_.watch().SetDialogHook([&](QDialog*) { boxesBeforeDialog = fx_.watch().TakeBoxTexts(); });
    QTest::mouseClick(fx_.Find("Command3"), Qt::LeftButton);

    QCOMPARE(boxesBeforeDialog,
             QStringList{"Значения переменных A, B и C должны быть числового типа."});
    QCOMPARE(fx_.watch().TakeDialogLines(), QStringList{SolverLine("2", "3a", "-5")});
    QCOMPARE(SolverLine("2", "3a", "-5"), QString::fromUtf8(morvela::texts::kFactorCheckFailed));
    QCOMPARE(fx_.View(), solved);
}

void FactorDialogTest::createdAnewForEachOpening() {
    QList<QPointer<QDialog>> dialogs;
    // Each QPointer turns null when its dialog is deleted. Two nulls and no QDialog children mean
    // each opening made a new dialog and discarded it.
    fx_.watch().SetDialogHook([&](QDialog* dialog) { dialogs << dialog; });
    fx_.Solve("2", "3", "-5");
    QTest::mouseClick(fx_.Find("Command3"), Qt::LeftButton);
    QVERIFY(fx_.Activate());
    fx_.Solve("1", "-3", "2");
    QTest::mouseClick(fx_.Find("Command3"), Qt::LeftButton);

    QCOMPARE(fx_.watch().TakeDialogLines(),
             (QStringList{SolverLine("2", "3", "-5"), SolverLine("1", "-3", "2")}));
    QCOMPARE(dialogs.size(), 2);
    QVERIFY(dialogs[0].isNull() && dialogs[1].isNull());
    QCOMPARE(fx_.form()->findChildren<QDialog*>().size(), 0);
}

void FactorDialogTest::enterClosesEscapeDoesNot() {
    fx_.Solve("2", "3", "-5");
    bool openAfterEscape = false;
    bool openAfterEnter = true;
    // The hook presses the keys itself, after making the dialog active, because key clicks go to
    // the focused widget of an active window. openAfterEnter starts true and openAfterEscape
    // false, so a hook that never ran fails both checks.
    fx_.watch().SetDialogHook([&](QDialog* dialog) {
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        // Escape is sent both to the focused OK button and to the dialog itself; neither may close
        // it.
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
        QTest::keyClick(dialog, Qt::Key_Escape);
        openAfterEscape = dialog->isVisible();
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        openAfterEnter = dialog->isVisible();
    });
    QTest::mouseClick(fx_.Find("Command3"), Qt::LeftButton);
    // One line means the dialog opened exactly once.
    QCOMPARE(fx_.watch().TakeDialogLines().size(), 1);
    QVERIFY(openAfterEscape);
    QVERIFY(!openAfterEnter);
}

void FactorDialogTest::enterOnFocusedFactorCommandPressesIt() {
    fx_.Solve("2", "3", "-5");
    // Tab from the last field must land on the factor command, and Return on that focused button
    // presses it.
    QTest::keyClick(fx_.Find("Text3"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), fx_.Find("Command3"));
    QTest::keyClick(fx_.Find("Command3"), Qt::Key_Return);
    QCOMPARE(fx_.watch().TakeDialogLines(), QStringList{SolverLine("2", "3", "-5")});
}

QTEST_MAIN(FactorDialogTest)
#include "factor_dialog_test.moc"
