// The notebook window on screens of a given size (the offscreen platform's configuration, one run
// per size): it opens whole within the screen, its switches and commands whole, at its remembered
// place when that is on the screen and moved onto it when it is not. A picture of each size is
// left beside the other pictures. The fitting itself is checked on a table of places and screens.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QScreen>
#include <QTest>

#include "notebook/notebook_switches.h"
#include "notebook/window_place.h"
#include "ui/application.h"
#include "ui_fixture.h"

using morvela::ui::FittedPlace;
using morvela::ui::test::IsolatedSettings;
using morvela::ui::test::NotebookOf;
using morvela::ui::test::WindowFixture;

namespace {

// Folder for the window pictures, taken from a build-time macro; initTestCase creates it before
// any test saves into it.
const QString kOutDir = QStringLiteral(MORVELA_SCREENSHOT_DIR);

}  // namespace

// Settings are isolated once for the whole run, then cleared both before SetUp and after TearDown,
// so a place remembered by one data row never reaches the next row's window.
class NotebookScreenTest : public QObject {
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

    void screenIsTheOneAskedFor();
    void opensWholeOnTheScreen();
    void rememberedPlaceIsKeptOnTheScreen_data();
    void rememberedPlaceIsKeptOnTheScreen();
    void fittedPlace_data();
    void fittedPlace();

  private:
    // The available geometry leaves out the screen's panels, so a window whose frame fits here
    // also clears them.
    static QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    // Opens through the command-line path with an equation, so the notebook starts with a page. If
    // the window never appears, the run stops instead of returning null, because every caller
    // dereferences the result.
    QWidget* Open() {
        morvela::ui::OpenArguments(*fx_.form(),
                                   {QStringLiteral("morvela"), QStringLiteral("x^2 - 6x + 5 = 0")});
        QWidget* notebook = NotebookOf(fx_);
        if (notebook == nullptr || !QTest::qWaitForWindowExposed(notebook)) {
            qFatal("the notebook window did not open");
        }
        return notebook;
    }

    WindowFixture fx_;
    IsolatedSettings settings_;
};

// The run's screen is the configured one, not the platform's default: else nothing here tests a
// small screen.
void NotebookScreenTest::screenIsTheOneAskedFor() {
    // The variable and the geometry are compared as "WxH" text; a 1024 by 600 screen must be asked
    // for as "1024x600".
    const QString wanted = qEnvironmentVariable("MORVELA_TEST_SCREEN");
    QVERIFY2(!wanted.isEmpty(), "MORVELA_TEST_SCREEN is not set");
    const QSize size = QGuiApplication::primaryScreen()->geometry().size();
    QCOMPARE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), wanted);
}

void NotebookScreenTest::opensWholeOnTheScreen() {
    QWidget* notebook = Open();
    QVERIFY2(Available().contains(notebook->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3×%4")
                            .arg(notebook->frameGeometry().x())
                            .arg(notebook->frameGeometry().y())
                            .arg(notebook->frameGeometry().width())
                            .arg(notebook->frameGeometry().height())));
    // Every switch and every command whole inside it, and the page the most of it.
    const QRect inside = notebook->rect();
    QStringList cut;
    QList<QWidget*> controls;
    for (const morvela::ui::SwitchRow& row : morvela::ui::NotebookSwitches()) {
        controls << notebook->findChild<QWidget*>(QString::fromLatin1(row.objectName));
    }
    for (QAction* action : notebook->actions()) {
        if (auto* button =
                notebook->findChild<QWidget*>(action->objectName() + QStringLiteral("Button"))) {
            controls << button;
        }
    }
    // Each switch row adds one entry, and each action adds one only if it has a child named after
    // it plus "Button". The count therefore requires exactly 11 such buttons beside the switches.
    QCOMPARE(controls.size(), static_cast<int>(morvela::ui::NotebookSwitches().size()) + 11);
    for (QWidget* control : controls) {
        // A control counts as cut if it is hidden, if its rectangle mapped into the notebook is
        // not wholly inside, or if it is narrower than its size hint.
        const QRect at(control->mapTo(notebook, QPoint(0, 0)), control->size());
        if (!control->isVisible() || !inside.contains(at) ||
            control->width() < control->sizeHint().width()) {
            cut << control->objectName();
        }
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u' ')));
    // The page's scroll area must keep more than half of the window's height, even on a small
    // screen.
    QVERIFY(notebook->findChild<QWidget*>(QStringLiteral("PageScroll"))->height() >
            notebook->height() / 2);
    // One picture per screen size, named from the same variable, for example
    // notebook-screen-1024x600.png.
    QVERIFY(notebook->grab().save(kOutDir + QStringLiteral("/notebook-screen-") +
                                  qEnvironmentVariable("MORVELA_TEST_SCREEN") +
                                  QStringLiteral(".png")));
}

void NotebookScreenTest::rememberedPlaceIsKeptOnTheScreen_data() {
    QTest::addColumn<QRect>("remembered");
    QTest::addColumn<bool>("kept");  // else moved or shrunk onto the screen
    QTest::newRow("on the screen") << QRect(100, 80, 600, 400) << true;
    QTest::newRow("from a larger screen") << QRect(500, 300, 1200, 900) << false;
    QTest::newRow("off to the right") << QRect(3000, 50, 600, 400) << false;
}

void NotebookScreenTest::rememberedPlaceIsKeptOnTheScreen() {
    QFETCH(QRect, remembered);
    QFETCH(bool, kept);
    // The place is stored before opening, so the window reads it on its first show.
    morvela::ui::RememberPlace(remembered);
    QWidget* notebook = Open();
    QVERIFY(Available().contains(notebook->frameGeometry()));
    // In the kept row the geometry must equal the stored rectangle exactly; in the other rows it
    // must differ.
    QCOMPARE(notebook->geometry() == remembered, kept);
    // Closed where the pupil left it, opened there again.
    const QRect moved(notebook->geometry().topLeft() + QPoint(0, 0), QSize(520, 380));
    notebook->setGeometry(moved);
    notebook->close();
    QCOMPARE(morvela::ui::RememberedPlace(), std::optional<QRect>(moved));
    Open();
    QCOMPARE(notebook->geometry(), moved);
}

void NotebookScreenTest::fittedPlace_data() {
    QTest::addColumn<QRect>("wanted");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QSize>("least");
    QTest::addColumn<QRect>("fitted");
    // The frame adds 8 on the left, right and bottom and 32 on top. Every fitted rectangle must
    // fit the available area once these margins are added.
    const QMargins frame(8, 32, 8, 8);
    const QRect laptop(0, 0, 1024, 600);
    QTest::newRow("fits: kept") << QRect(100, 100, 600, 400) << laptop << frame << QSize(300, 200)
                                << QRect(100, 100, 600, 400);
    // There are 600 − 32 − 8 = 560 pixels of height available, and the top goes to y = 32 so the
    // title bar starts at 0. The width of 887 + 16 = 903 fits 1024, so x stays 68.
    QTest::newRow("too tall: shrunk under the title bar")
        << QRect(68, -80, 887, 760) << laptop << frame << QSize(300, 200)
        << QRect(68, 32, 887, 560);
    // The rectangle is pulled back to x = 1024 − 8 − 600 = 416 and y = 600 − 8 − 400 = 192,
    // keeping its size.
    QTest::newRow("hanging off the bottom right: moved back")
        << QRect(700, 400, 600, 400) << laptop << frame << QSize(300, 200)
        << QRect(416, 192, 600, 400);
    // The panel pushes the top to 27 + 32 = 59, and the left frame moves x to 8.
    QTest::newRow("a panel on top of the screen")
        << QRect(0, 0, 800, 600) << QRect(0, 27, 1366, 741) << frame << QSize(300, 200)
        << QRect(8, 59, 800, 600);
    QTest::newRow("second screen to the right")
        << QRect(100, 100, 600, 400) << QRect(1920, 0, 1280, 1024) << frame << QSize(300, 200)
        << QRect(1928, 100, 600, 400);
    QTest::newRow("smaller than the least: grown") << QRect(100, 100, 50, 40) << laptop << frame
                                                   << QSize(300, 200) << QRect(100, 100, 300, 200);
    // Fitting wins over the least size: the width is 320 − 16 = 304 and the height is 240 − 40 =
    // 200.
    QTest::newRow("screen smaller than the least")
        << QRect(0, 0, 400, 300) << QRect(0, 0, 320, 240) << frame << QSize(400, 300)
        << QRect(8, 32, 304, 200);
}

void NotebookScreenTest::fittedPlace() {
    QFETCH(QRect, wanted);
    QFETCH(QRect, available);
    QFETCH(QMargins, frame);
    QFETCH(QSize, least);
    QFETCH(QRect, fitted);
    const QRect got = FittedPlace(wanted, available, frame, least);
    QCOMPARE(got, fitted);
    // This checks the frame rule in addition to the exact expected rectangle.
    QVERIFY(available.contains(got.marginsAdded(frame)));
}

QTEST_MAIN(NotebookScreenTest)
#include "notebook_screen_test.moc"
