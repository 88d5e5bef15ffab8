// Pictures of the main window for the worked sheets, written into the build folder for people to
// look at, and a check that every caption of those sheets fits its slot on one line.

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTest>

#include "ui_fixture.h"

using morvela::ui::test::WindowFixture;

class ScreenshotsTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Creating the folder once, before any row, lets every later save write into it; mkpath also
    // succeeds when the folder already exists.
    void initTestCase() { QVERIFY(QDir().mkpath(QStringLiteral(MORVELA_SCREENSHOT_DIR))); }
    // Each data row and each test gets a fresh window, so one sheet's state never carries into the
    // next picture.
    void init() { fx_.SetUp(); }
    void cleanup() { fx_.TearDown(); }

    void workedSheet_data();
    void workedSheet();
    void factorizationDialog();

  private:
    WindowFixture fx_;
};

void ScreenshotsTest::workedSheet_data() {
    QTest::addColumn<QStringList>("coefficients");
    // Captions that are wider than their slot in every face: the label shows their beginning.
    QTest::addColumn<QStringList>("tooWide");
    // With tooWide left empty, every shown caption of that sheet must fit its slot.
    const auto row = [](const char* name, QStringList abc, QStringList tooWide = {}) {
        QTest::newRow(name) << abc << tooWide;
    };
    row("complete_2_3_-5", {"2", "3", "-5"});
    row("complete_1_-3_2", {"1", "-3", "2"});
    row("complete_1_1_-1", {"1", "1", "-1"});
    row("complete_1_0.5_-1.5", {"1", "0.5", "-1.5"});
    row("complete_-1_2_3", {"-1", "2", "3"});
    row("complete_1_-4_4", {"1", "-4", "4"});
    row("complete_1_2_5", {"1", "2", "5"});
    row("complete_1_1_0.2", {"1", "1", "0.2"});
    row("b_zero_2_0_-8", {"2", "0", "-8"});
    row("b_zero_2_0_8", {"2", "0", "8"});
    row("b_zero_-1_0_4", {"-1", "0", "4"});
    row("b_zero_1_0_-2", {"1", "0", "-2"});
    row("b_zero_0.5_0_-2", {"0.5", "0", "-2"});
    // Only in this row is a caption, Label10, expected to overflow its slot.
    row("b_zero_1_0_-1.1", {"1", "0", "-1.1"}, {"Label10"});
    row("b_zero_3_0_-5", {"3", "0", "-5"});
    row("c_zero_2_3_0", {"2", "3", "0"});
    row("c_zero_1_-5_0", {"1", "-5", "0"});
    row("c_zero_-1_1_0", {"-1", "1", "0"});
    row("c_zero_3_2_0", {"3", "2", "0"});
    row("bc_zero_3_0_0", {"3", "0", "0"});
    row("bc_zero_-1_0_0", {"-1", "0", "0"});
}

void ScreenshotsTest::workedSheet() {
    QFETCH(QStringList, coefficients);
    QFETCH(QStringList, tooWide);
    fx_.Solve(coefficients[0], coefficients[1], coefficients[2]);

    const QImage picture = fx_.form()->grab().toImage();
    const QString path = QStringLiteral(MORVELA_SCREENSHOT_DIR "/%1.png")
                             .arg(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(picture.save(path));
    // Reading the file back checks both that the save produced a loadable image and that the
    // window keeps its fixed 471 by 306 size.
    QCOMPARE(QImage(path).size(), QSize(471, 306));

    int shown = 0;
    for (const auto& [name, cell] : fx_.View().cells) {
        auto* label = fx_.form()->findChild<QLabel*>(name);
        // Cells whose first member is false, or that have no label of that name, are neither
        // measured nor counted.
        if (!cell.first || label == nullptr) {
            continue;
        }
        ++shown;
        const QFontMetrics metrics(label->font());
        // A caption fits only if both its one-line width and the font height stay within the
        // label's size.
        const bool fits = metrics.horizontalAdvance(label->text()) <= label->width() &&
                          metrics.height() <= label->height();
        // This passes when the result matches the list: for row b_zero_1_0_-1.1, Label10 must not
        // fit and every other label must fit.
        QVERIFY2(fits != tooWide.contains(name),
                 qPrintable(QStringLiteral("%1 \"%2\" %3")
                                .arg(name, label->text(), fits ? "fits" : "does not fit")));
    }
    // Without this, a sheet with no measurable labels would pass without checking anything.
    QVERIFY(shown > 0);
}

void ScreenshotsTest::factorizationDialog() {
    fx_.Solve("2", "3", "-5");
    QImage picture;
    bool fits = false;
    // The hook runs while the dialog is up, so the picture and measurement are taken before it
    // closes.
    fx_.watch().SetDialogHook([&](QDialog* dialog) {
        picture = dialog->grab().toImage();
        auto* line = dialog->findChild<QLabel*>(QStringLiteral("Label1"));
        fits = QFontMetrics(line->font()).horizontalAdvance(line->text()) <= line->width();
    });
    QTest::mouseClick(fx_.Find("Command3"), Qt::LeftButton);
    QCOMPARE(fx_.watch().TakeDialogLines(),
             QStringList{QStringLiteral("2x² + 3x - 5 = 2(x - 1)(x + 2.5)")});
    // The fit is checked only after the click returns, once the hook has set it.
    QVERIFY(fits);
    QVERIFY(picture.save(QStringLiteral(MORVELA_SCREENSHOT_DIR "/factorization_2_3_-5.png")));
}

QTEST_MAIN(ScreenshotsTest)
#include "screenshots_test.moc"
