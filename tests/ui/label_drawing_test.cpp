// How the window draws: captions broken at blanks and cut to their rectangle, and the fraction
// bars and the radical sign drawn over the labels around them.

#include <QImage>
#include <QTest>

#include "pixel_probe.h"
#include "ui/form_label.h"
#include "ui/label_lines.h"
#include "ui_fixture.h"

using morvela::ui::BreakAtBlanks;
using morvela::ui::FormLabel;
using morvela::ui::test::At;
using morvela::ui::test::ColumnsNotOf;
using morvela::ui::test::kInk;
using morvela::ui::test::kLightGrey;
using morvela::ui::test::RowHasInkBetween;
using morvela::ui::test::WindowFixture;

namespace {

// The leftmost and rightmost columns holding a dark pixel; (-1, -1) when there is none.
std::pair<int, int> InkSpan(const QImage& image) {
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qGray(image.pixel(x, y)) < 128) {
                if (first < 0) {
                    first = x;
                }
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

}  // namespace

class LabelDrawingTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void breaksAtBlanks_data();
    void breaksAtBlanks();
    void wrappedWordsFallBelowOneLineLabel();
    void overwideLineKeepsItsBeginning();
    void fractionBarsLieOnDenominators();
    void radicalSignAroundRadicand();

  private:
    WindowFixture fx_;
};

void LabelDrawingTest::breaksAtBlanks_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");  // in characters
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("fits") << "abc def" << 10 << QStringList{"abc def"};
    QTest::newRow("exactly fits") << "abc def" << 7 << QStringList{"abc def"};
    QTest::newRow("breaks at the last blank that fits")
        << "abc def ghi" << 8 << QStringList{"abc def", "ghi"};
    QTest::newRow("blanks at a break are dropped") << "abc   def" << 5 << QStringList{"abc", "def"};
    QTest::newRow("leading blank kept") << " 3 + 1" << 6 << QStringList{" 3 + 1"};
    QTest::newRow("double blank inside kept") << "=  1" << 4 << QStringList{"=  1"};
    QTest::newRow("overlong word stays whole")
        << "1.10000002384186 x" << 5 << QStringList{"1.10000002384186", "x"};
    QTest::newRow("no blank at all") << "1.10000002384186" << 5 << QStringList{"1.10000002384186"};
    QTest::newRow("empty") << "" << 5 << QStringList{};
}

void LabelDrawingTest::breaksAtBlanks() {
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QStringList, lines);
    const auto chars = [](const QString& s) { return static_cast<int>(s.size()); };
    QCOMPARE(BreakAtBlanks(text, width, chars), lines);
}

void LabelDrawingTest::wrappedWordsFallBelowOneLineLabel() {
    FormLabel label;
    label.setAutoFillBackground(true);
    label.setPalette(QPalette(Qt::white, Qt::white));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    label.setFont(font);
    label.setText(QStringLiteral("1111 2222"));
    const int oneWord = QFontMetrics(font).horizontalAdvance(QStringLiteral("1111"));

    label.resize(200, 17);
    const auto [wideFirst, wideLast] = InkSpan(label.grab().toImage());
    QVERIFY(wideLast > oneWord + 4);  // both words on the one line

    label.resize(oneWord + 10, 17);  // room for one word: the second goes below and is cut
    const auto [narrowFirst, narrowLast] = InkSpan(label.grab().toImage());
    QVERIFY(narrowFirst >= 0);
    QVERIFY(narrowLast <= oneWord + 1);
}

void LabelDrawingTest::overwideLineKeepsItsBeginning() {
    FormLabel label;
    label.setAutoFillBackground(true);
    label.setPalette(QPalette(Qt::white, Qt::white));
    label.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label.setText(QStringLiteral("1.10000002384186"));
    label.resize(40, 17);
    const auto [first, last] = InkSpan(label.grab().toImage());
    QVERIFY(first >= 0 && first <= 2);
    label.setText(QStringLiteral("1"));  // a line that fits is centred
    const auto [oneFirst, oneLast] = InkSpan(label.grab().toImage());
    QVERIFY(oneFirst > 10 && oneLast < 30);
}

void LabelDrawingTest::fractionBarsLieOnDenominators() {
    fx_.SetUp();
    fx_.Solve("2", "3", "-5");
    const QImage image = fx_.form()->grab().toImage();
    // Line6 at y 144 and Line7 at y 176, from x 40 to 128, over the numerators' bottom rows and
    // the denominators' top rows; the row below each bar is the denominator's background.
    for (const int y : {144, 176}) {
        QCOMPARE(ColumnsNotOf(image, y, 40, 128, kInk), QList<int>{});
        QCOMPARE(At(image, 42, y + 1), kLightGrey);
        QCOMPARE(At(image, 42, y - 1), kLightGrey);
    }
    fx_.TearDown();
}

void LabelDrawingTest::radicalSignAroundRadicand() {
    fx_.SetUp();
    fx_.Solve("2", "0", "-8");
    const QImage image = fx_.form()->grab().toImage();
    // Overbar (Line8) along the top row of the radicand, from x 48 to 128.
    QCOMPARE(ColumnsNotOf(image, 168, 48, 128, kInk), QList<int>{});
    QCOMPARE(At(image, 52, 169), kLightGrey);
    // Long stroke (Line9) from (48, 168) down to (44, 184), tick (Line10) up to (40, 176).
    for (int y = 168; y <= 184; ++y) {
        QVERIFY2(RowHasInkBetween(image, y, 44, 48), qPrintable(QString::number(y)));
    }
    for (int y = 176; y <= 184; ++y) {
        QVERIFY2(RowHasInkBetween(image, y, 40, 44), qPrintable(QString::number(y)));
    }
    QVERIFY(!RowHasInkBetween(image, 175, 40, 43));  // nothing of the tick above its top end
    fx_.TearDown();
}

QTEST_MAIN(LabelDrawingTest)
#include "label_drawing_test.moc"
