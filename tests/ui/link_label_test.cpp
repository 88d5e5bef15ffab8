// The site link: its caption and place, its two looks through mouse moves and the dialog, and
// the address handed to the desktop on a click.

#include "ui/link_label.h"

#include <QDesktopServices>
#include <QDialog>
#include <QLabel>
#include <QTest>
#include <QUrl>

#include "ui/site_address.h"
#include "ui_fixture.h"

using morvela::ui::LinkCaption;
using morvela::ui::LinkLabel;
using morvela::ui::test::UrlRecorder;
using morvela::ui::test::WindowFixture;

namespace {

// Compared without alpha: LookOf masks the colour with 0xFFFFFF.
constexpr QRgb kNavy = 0x000080;
constexpr QRgb kOrangeRed = 0xFF4F00;

// Mixed is any other pair of colour and underline, such as navy with an underline, so a
// half-changed look fails both expected values.
enum class Look { Normal, Hot, Mixed };

Look LookOf(const QLabel* label) {
    const QRgb colour = label->palette().color(label->foregroundRole()).rgb() & 0xFFFFFF;
    const bool underline = label->font().underline();
    if (colour == kNavy && !underline) {
        return Look::Normal;
    }
    if (colour == kOrangeRed && underline) {
        return Look::Hot;
    }
    return Look::Mixed;
}

}  // namespace

class LinkLabelTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void init() { fx_.SetUp(); }
    void cleanup() { fx_.TearDown(); }

    void captionAndPlace();
    void captionOfAddress_data();
    void captionOfAddress();
    void looksFollowTheMouse_data();
    void looksFollowTheMouse();
    void underlineBelongsToTheLinkAlone();
    void openingTheDialogReturnsToNormal();
    void anotherProgramTakingFocusChangesNothing();
    void clickHandsTheAddressToTheDesktop();

  private:
    // The link is the label named Label30 on the main window.
    QLabel* link() { return fx_.Find<QLabel>("Label30"); }
    void MoveTo(QPoint where) { QTest::mouseMove(fx_.form(), where); }
    void MakeHot();

    WindowFixture fx_;
    int moves_ = 0;
};

// moves_ cycles the x offset through 2 to 6, so two calls in a row never send the cursor to the
// same point.
void LinkLabelTest::MakeHot() {
    // A different point each time: the platform drops a move to where the cursor already is.
    MoveTo(link()->geometry().topLeft() + QPoint(2 + (moves_++ % 5), 3));
    QCOMPARE(LookOf(link()), Look::Hot);
}

void LinkLabelTest::captionAndPlace() {
    QCOMPARE(LookOf(link()), Look::Normal);
    QVERIFY(!link()->autoFillBackground());  // transparent
    QCOMPARE(link()->text(), LinkCaption(QUrl(QString::fromUtf8(morvela::ui::kSiteAddress))));
    // The label is exactly as wide as its caption's advance and as tall as the font, and it ends
    // inside the window.
    QCOMPARE(link()->pos(), QPoint(366, 288));
    const QFontMetrics metrics(link()->font());
    QCOMPARE(link()->size(), QSize(metrics.horizontalAdvance(link()->text()), metrics.height()));
    QVERIFY(link()->geometry().right() < fx_.form()->width());
}

void LinkLabelTest::captionOfAddress_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("caption");
    // The caption drops the scheme and any trailing slash but keeps a path.
    QTest::newRow("home page") << "https://morvela.example/"
                               << "morvela.example";
    QTest::newRow("path") << "https://example.org/morvela/"
                          << "example.org/morvela";
    QTest::newRow("bare host") << "http://example.org"
                               << "example.org";
}

void LinkLabelTest::captionOfAddress() {
    QFETCH(QString, address);
    QFETCH(QString, caption);
    QCOMPARE(LinkCaption(QUrl(address)), caption);
}

void LinkLabelTest::looksFollowTheMouse_data() {
    QTest::addColumn<QPoint>("where");  // in the window, after the link was made hot
    QTest::addColumn<bool>("staysHot");
    // Points over another control leave the link hot. The bare window, the separator line, the
    // hidden solution slot and the margin right beside the link turn it back to normal.
    QTest::newRow("authorship line") << QPoint(40, 292) << true;
    QTest::newRow("button") << QPoint(400, 265) << true;
    QTest::newRow("field") << QPoint(60, 58) << true;
    QTest::newRow("frame") << QPoint(250, 70) << true;
    QTest::newRow("title band") << QPoint(200, 10) << true;
    QTest::newRow("bare window") << QPoint(300, 230) << false;
    QTest::newRow("separator line") << QPoint(300, 248) << false;
    QTest::newRow("hidden solution slot") << QPoint(200, 100) << false;
    QTest::newRow("right margin beside the link") << QPoint(468, 292) << false;
}

void LinkLabelTest::looksFollowTheMouse() {
    QFETCH(QPoint, where);
    QFETCH(bool, staysHot);
    MakeHot();
    MoveTo(where);
    QCOMPARE(LookOf(link()), staysHot ? Look::Hot : Look::Normal);
    // Also checks that the link can become hot again after that move.
    MakeHot();  // and back again
}

void LinkLabelTest::underlineBelongsToTheLinkAlone() {
    // Being underlined must not resize the label, and no other label gets the underline.
    const QSize normalSize = link()->size();
    MakeHot();
    QCOMPARE(link()->size(), normalSize);
    for (const char* other : {"Label6", "Label2"}) {
        QVERIFY(!fx_.Find<QLabel>(other)->font().underline());
    }
}

void LinkLabelTest::openingTheDialogReturnsToNormal() {
    fx_.Solve("2", "3", "-5");
    MakeHot();
    Look whileOpen = Look::Mixed;
    // Read while the dialog is open: opening it alone must return the link to normal.
    fx_.watch().SetDialogHook([&](QDialog*) { whileOpen = LookOf(link()); });
    QTest::mouseClick(fx_.Find("Command3"), Qt::LeftButton);
    QCOMPARE(fx_.watch().TakeDialogLines().size(), 1);
    QCOMPARE(whileOpen, Look::Normal);
}

void LinkLabelTest::anotherProgramTakingFocusChangesNothing() {
    MakeHot();
    // With no active window the link stays hot; losing focus is not a mouse move.
    QApplication::setActiveWindow(nullptr);  // what a switch to another program looks like
    QVERIFY(!fx_.form()->isActiveWindow());
    QCOMPARE(LookOf(link()), Look::Hot);
}

void LinkLabelTest::clickHandsTheAddressToTheDesktop() {
    const QUrl address(QString::fromUtf8(morvela::ui::kSiteAddress));
    UrlRecorder desktop;
    // The handler sends this scheme's addresses to the recorder's "open" slot rather than the
    // desktop. It is removed before the recorder goes out of scope.
    QDesktopServices::setUrlHandler(address.scheme(), &desktop, "open");
    MakeHot();
    QTest::mouseClick(link(), Qt::LeftButton);
    // A second click at another point inside the label must hand over the same address.
    QTest::mouseClick(link(), Qt::LeftButton, {}, QPoint(1, 1));
    QDesktopServices::unsetUrlHandler(address.scheme());
    QCOMPARE(desktop.opened, (QList<QUrl>{address, address}));
    QCOMPARE(LookOf(link()), Look::Hot);
    // A right click is no click.
    QDesktopServices::setUrlHandler(address.scheme(), &desktop, "open");
    // A right click must record nothing, so the count stays at two.
    QTest::mouseClick(link(), Qt::RightButton);
    QDesktopServices::unsetUrlHandler(address.scheme());
    QCOMPARE(desktop.opened.size(), 2);
}

QTEST_MAIN(LinkLabelTest)
#include "link_label_test.moc"
