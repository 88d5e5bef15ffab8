// The main window on a screen with twice the usual pixel density (run with QT_SCALE_FACTOR=2):
// twice the size in device pixels, the fraction bars, the radical sign and the captions drawn at
// the scaled places and thickness. Writes the pictures into the build folder.

#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QTest>

#include "pixel_probe.h"
#include "ui_fixture.h"

using morvela::ui::test::At;
using morvela::ui::test::ColumnsNotOf;
using morvela::ui::test::kInk;
using morvela::ui::test::kLightGrey;
using morvela::ui::test::RowHasInkBetween;
using morvela::ui::test::WindowFixture;

namespace {

constexpr int kScale = 2;
// The device-pixel rows and columns that one logical pixel covers.
int Device(int logical) {
    return logical * kScale;
}

// First and last rows of a device rectangle that hold a dark pixel; (-1, -1) when none.
std::pair<int, int> InkRows(const QImage& image, const QRect& rect) {
    int first = -1;
    int last = -1;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                if (first < 0) {
                    first = y;
                }
                last = y;
                break;
            }
        }
    }
    return {first, last};
}

QString ScreenshotPath(const char* name) {
    return QStringLiteral(MORVELA_SCREENSHOT_DIR "/%1.png").arg(QString::fromLatin1(name));
}

}  // namespace

class HighDpiTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() { QVERIFY(QDir().mkpath(QStringLiteral(MORVELA_SCREENSHOT_DIR))); }
    void init() { fx_.SetUp(); }
    void cleanup() { fx_.TearDown(); }

    void windowIsTwiceTheSize();
    void fractionBarsAtScaledPlaces();
    void radicalSignAtScaledPlaces();
    void captionsDrawnAtTwiceTheSize();

  private:
    // Solves, grabs the window in device pixels and saves the picture.
    QImage SolveAndGrab(const QString& a, const QString& b, const QString& c, const char* name);

    WindowFixture fx_;
};

QImage HighDpiTest::SolveAndGrab(const QString& a, const QString& b, const QString& c,
                                 const char* name) {
    fx_.Solve(a, b, c);
    const QPixmap picture = fx_.form()->grab();
    picture.save(ScreenshotPath(name));
    return picture.toImage();
}

void HighDpiTest::windowIsTwiceTheSize() {
    QVERIFY2(qFuzzyCompare(fx_.form()->devicePixelRatioF(), 2.0),
             "run this test with QT_SCALE_FACTOR=2");
    const QImage image = SolveAndGrab("2", "3", "-5", "morvela-2x");
    QCOMPARE(fx_.form()->size(), QSize(471, 306));  // device-independent pixels stay the same
    QCOMPARE(image.size(), QSize(942, 612));
    QCOMPARE(image.devicePixelRatio(), 2.0);
}

void HighDpiTest::fractionBarsAtScaledPlaces() {
    const QImage image = SolveAndGrab("2", "3", "-5", "morvela-2x");
    // Line6 at y 144 and Line7 at y 176, from x 40 to 128: each logical pixel of the bar is a
    // block of 2 x 2 ink, with the labels' background right above and below.
    for (const int y : {144, 176}) {
        for (int row = Device(y); row < Device(y + 1); ++row) {
            QCOMPARE(ColumnsNotOf(image, row, Device(40), Device(129) - 1, kInk), QList<int>{});
        }
        QCOMPARE(At(image, Device(42), Device(y) - 1), kLightGrey);
        QCOMPARE(At(image, Device(42), Device(y + 1)), kLightGrey);
    }
}

void HighDpiTest::radicalSignAtScaledPlaces() {
    const QImage image = SolveAndGrab("2", "0", "-8", "morvela-2x-radical");
    // Overbar (Line8) along the radicand's top row, from x 48 to 128, two device rows thick.
    for (int row = Device(168); row < Device(169); ++row) {
        QCOMPARE(ColumnsNotOf(image, row, Device(48), Device(129) - 1, kInk), QList<int>{});
    }
    QCOMPARE(At(image, Device(52), Device(169)), kLightGrey);
    // Long stroke (Line9) from (48, 168) down to (44, 184); tick (Line10) from there up to
    // (40, 176). Every device row of each stroke has ink within its scaled columns.
    for (int row = Device(168); row < Device(185); ++row) {
        QVERIFY2(RowHasInkBetween(image, row, Device(44), Device(49) - 1),
                 qPrintable(QString::number(row)));
    }
    for (int row = Device(176); row < Device(185); ++row) {
        QVERIFY2(RowHasInkBetween(image, row, Device(40), Device(45) - 1),
                 qPrintable(QString::number(row)));
    }
    QVERIFY(!RowHasInkBetween(image, Device(176) - 1, Device(40),
                              Device(44) - 1));  // nothing above the tick
}

void HighDpiTest::captionsDrawnAtTwiceTheSize() {
    const QImage image = SolveAndGrab("2", "3", "-5", "morvela-2x");
    auto* equation = fx_.Find<QLabel>("Label8");
    const QRect logical = equation->geometry();
    const QRect device(logical.topLeft() * kScale, logical.size() * kScale);
    const auto [top, bottom] = InkRows(image, device);
    QVERIFY(top >= 0);
    // The glyphs are drawn from a font twice the size, not blown up: the ink is twice as tall as
    // the caption's ink at the logical size, give or take a pixel of hinting at each edge.
    const int logicalHeight =
        QFontMetrics(equation->font()).tightBoundingRect(equation->text()).height();
    const int deviceHeight = bottom - top + 1;
    QVERIFY2(std::abs(deviceHeight - kScale * logicalHeight) <= 2,
             qPrintable(QStringLiteral("ink %1 device px, caption %2 px")
                            .arg(deviceHeight)
                            .arg(logicalHeight)));
    // Anti-aliased edges, as a font rendered at the device resolution has; a picture scaled up
    // from the logical size would show only whole 2 x 2 blocks.
    bool oddEdge = false;
    for (int y = top; y <= bottom && !oddEdge; ++y) {
        for (int x = device.left(); x + 1 <= device.right(); x += 2) {
            if (image.pixel(x, y) != image.pixel(x + 1, y)) {
                oddEdge = true;
                break;
            }
        }
    }
    QVERIFY(oddEdge);
}

QTEST_MAIN(HighDpiTest)
#include "high_dpi_test.moc"
