// A long seeded run of random user actions on the main window: typing into the fields, Tab,
// Enter, the three buttons, the link and mouse moves, with message boxes and the factorization
// dialog closed as a user closes them. After every action the window must show what the solver
// gives for the same texts, run on a model of its own; at the end the dialog is opened and closed
// a thousand times and must leave no window and no memory behind.
//
// MORVELA_SOAK_SEED=<n> replays a run (a failure prints its seed), MORVELA_SOAK_ACTIONS=<n> sets
// its length.

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmapCache>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QUrl>
#include <array>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "soak_texts.h"
#include "solver/factorization.h"
#include "solver/input_check.h"
#include "solver/solve_command.h"
#include "ui/form2.h"
#include "ui/line_widget.h"
#include "ui/site_address.h"
#include "ui/ui_texts.h"
#include "ui_fixture.h"

using morvela::SolutionSheet;
using morvela::SolverState;
using morvela::ui::Form2;
using morvela::ui::LineWidget;
using morvela::ui::test::Difference;
using morvela::ui::test::RandomFieldText;
using morvela::ui::test::SeenBox;
using morvela::ui::test::SoakRandom;
using morvela::ui::test::TypeText;
using morvela::ui::test::UrlRecorder;
using morvela::ui::test::ViewOf;
using morvela::ui::test::WindowFixture;

namespace {

constexpr std::uint64_t kDefaultSeed = 20250611;
constexpr int kDefaultActions = 5000;
constexpr int kDialogCycles = 1000;
constexpr int kWarmUpCycles = 100;
// Resident growth allowed between the warm-up and the last cycle (measured with Qt 6.4 on
// Debian 12: 0 to 20 kB).
constexpr long kRssGrowthBoundKb = 1024;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUnderAddressSanitizer = true;
#elif defined(__has_feature)
constexpr bool kUnderAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool kUnderAddressSanitizer = false;
#endif

constexpr std::array<const char*, 3> kFieldNames{"Text1", "Text2", "Text3"};

QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A text short enough for a log line.
QString Shown(const QString& text) {
    if (text.size() <= 40) {
        return '"' + text + '"';
    }
    return QStringLiteral("\"%1…\" (%2 characters)").arg(text.left(24)).arg(text.size());
}

// The offscreen platform reports every fixed-size window it shows; a run shows a thousand.
QtMessageHandler passOn = nullptr;
void DropSizeHintNotices(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text != QLatin1String("This plugin does not support propagateSizeHints()")) {
        passOn(type, context, text);
    }
}

std::uint64_t SeedFromEnvironment() {
    bool ok = false;
    const std::uint64_t seed = qEnvironmentVariable("MORVELA_SOAK_SEED").toULongLong(&ok);
    return ok ? seed : kDefaultSeed;
}

int ActionsFromEnvironment() {
    bool ok = false;
    const int actions = qEnvironmentVariableIntValue("MORVELA_SOAK_ACTIONS", &ok);
    return ok && actions > 0 ? actions : kDefaultActions;
}

// Resident set size in kB, from /proc/self/status.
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

// The link's look: true hot, false normal, nothing when it is neither.
std::optional<bool> LinkLook(const QLabel* link) {
    const QRgb colour = link->palette().color(link->foregroundRole()).rgb() & 0xFFFFFF;
    const bool underline = link->font().underline();
    if (colour == 0x000080 && !underline) {
        return false;
    }
    if (colour == 0xFF4F00 && underline) {
        return true;
    }
    return std::nullopt;
}

QString LookName(std::optional<bool> look) {
    return !look   ? QStringLiteral("mixed")
           : *look ? QStringLiteral("hot")
                   : QStringLiteral("normal");
}

using Fields = std::array<QString, 3>;

QString FieldsText(const Fields& fields) {
    return QStringLiteral("%1, %2, %3").arg(Shown(fields[0]), Shown(fields[1]), Shown(fields[2]));
}

// What the window must show, kept from the user's actions and the solver alone, never read back
// from the window.
struct Model {
    SolverState state;
    Fields texts;
    SolutionSheet sheet;
    bool linkHot = false;
};

// What one action must make appear: the message boxes in order, then maybe the dialog's line.
struct Modal {
    QStringList messages;
    std::optional<QString> dialogLine;
};

struct DialogVisit {
    QStringList boxesBefore;
    Fields fields;
    morvela::ui::test::SheetView sheet;
    std::optional<bool> linkLook;
    bool closedByEscape = false;
    bool openAfterOk = false;
};

enum class Action {
    TypeOverSelection,
    ClearThenType,
    TypeAtEnd,
    Tab,
    Enter,
    ClickSolve,
    ClickFactor,
    ClickClose,
    ClickLink,
    MoveMouse,
};

struct Weighted {
    Action action;
    int weight;
};

constexpr std::array kActionWeights{
    Weighted{Action::TypeOverSelection, 22},
    Weighted{Action::ClearThenType, 10},
    Weighted{Action::TypeAtEnd, 6},
    Weighted{Action::Tab, 10},
    Weighted{Action::Enter, 15},
    Weighted{Action::ClickSolve, 8},
    Weighted{Action::ClickFactor, 8},
    Weighted{Action::ClickClose, 1},
    Weighted{Action::ClickLink, 3},
    Weighted{Action::MoveMouse, 17},
};

Action RandomAction(SoakRandom& rng) {
    int total = 0;
    for (const Weighted& w : kActionWeights) {
        total += w.weight;
    }
    int roll = rng.Below(total);
    for (const Weighted& w : kActionWeights) {
        if (roll < w.weight) {
            return w.action;
        }
        roll -= w.weight;
    }
    return Action::MoveMouse;
}

// Which of the solver's cases a sheet comes from, for the run's summary.
QString SheetKind(const SolverState& s, const SolutionSheet& sheet) {
    if (s.B == 0) {
        return s.C == 0 ? QStringLiteral("sheets of ax² = 0")
                        : QStringLiteral("sheets of ax² + c = 0");
    }
    if (s.C == 0) {
        return QStringLiteral("sheets of ax² + bx = 0");
    }
    return sheet.factorEnabled ? QStringLiteral("complete sheets with roots")
                               : QStringLiteral("complete sheets without roots");
}

// Where Tab goes from a control: the fields in order, then "Разложить на множители" when it is
// enabled; never "Решить" or "Закрыть".
QString NextInTabOrder(const QString& from, bool factorEnabled) {
    const QString afterFields =
        factorEnabled ? QStringLiteral("Command3") : QStringLiteral("Text1");
    if (from == QLatin1String("Text1")) {
        return QStringLiteral("Text2");
    }
    if (from == QLatin1String("Text2")) {
        return QStringLiteral("Text3");
    }
    if (from == QLatin1String("Command3")) {
        return QStringLiteral("Text1");
    }
    return afterFields;  // Text3, and the two buttons that take the focus only from a click
}

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup() { fx_.TearDown(); }

    void randomActionsShowTheSheetOfTheLastSolve();
    void factorDialogOpenedAThousandTimesLeavesNothingBehind();

  private:
    void StartWindow();
    QString RunAction(Action action);
    QString TypeAction(Action action);
    QString TabAction();
    QString EnterAction();
    QString ClickFactorAction();
    QString CloseAction();
    QString LinkAction();
    QString MoveAction();

    Modal Solve(bool factorize);
    void CloseBox(QMessageBox* box);
    void CloseDialog(QDialog* dialog);
    QString Check(const Modal& modal);
    QString CheckModal(const Modal& modal);
    QString CheckBoxes(const QList<SeenBox>& boxes);
    QString CheckDialog(const DialogVisit& visit, const QString& line, const Modal& modal);
    Fields ShownFields() const;
    QString CheckWindow();
    QString Failure(int step, const QString& problem) const;
    void Log(const QString& line);

    QLineEdit* FieldEdit(int i) const { return fx_.Find<QLineEdit>(kFieldNames[i]); }
    QLabel* Link() const { return fx_.Find<QLabel>("Label30"); }

    WindowFixture fx_;
    UrlRecorder desktop_;
    std::uint64_t seed_ = kDefaultSeed;
    SoakRandom rng_{kDefaultSeed};
    Model model_;
    std::vector<DialogVisit> visits_;
    int boxesLeftOpen_ = 0;
    std::vector<Fields> fieldsAtBoxes_;
    std::deque<QString> recent_;
    std::map<QString, int> tally_;
};

void SoakTest::initTestCase() {
    seed_ = SeedFromEnvironment();
    passOn = qInstallMessageHandler(DropSizeHintNotices);
    qInfo("soak seed %llu (replay with MORVELA_SOAK_SEED=%llu)",
          static_cast<unsigned long long>(seed_), static_cast<unsigned long long>(seed_));
    const QString scheme = QUrl(QString::fromUtf8(morvela::ui::kSiteAddress)).scheme();
    QDesktopServices::setUrlHandler(scheme, &desktop_, "open");
}

void SoakTest::cleanupTestCase() {
    qInstallMessageHandler(passOn);
    const QString scheme = QUrl(QString::fromUtf8(morvela::ui::kSiteAddress)).scheme();
    QDesktopServices::unsetUrlHandler(scheme);
}

void SoakTest::init() {
    rng_ = SoakRandom(seed_);
    StartWindow();
}

void SoakTest::StartWindow() {
    fx_.SetUp();
    fx_.watch().SetBoxHook([this](QMessageBox* box) { CloseBox(box); });
    fx_.watch().SetDialogHook([this](QDialog* dialog) { CloseDialog(dialog); });
    model_ = Model{};
    visits_.clear();
    boxesLeftOpen_ = 0;
    fieldsAtBoxes_.clear();
}

void SoakTest::Log(const QString& line) {
    recent_.push_back(line);
    if (recent_.size() > 12) {
        recent_.pop_front();
    }
}

QString SoakTest::Failure(int step, const QString& problem) const {
    QStringList lines{QStringLiteral("seed %1, action %2: %3").arg(seed_).arg(step).arg(problem),
                      QStringLiteral("last actions:")};
    for (const QString& line : recent_) {
        lines << "  " + line;
    }
    lines << QStringLiteral("replay with MORVELA_SOAK_SEED=%1").arg(seed_);
    return lines.join(u'\n');
}

// The solve command on the model, as the window runs it for "Решить", Enter and "Разложить".
Modal SoakTest::Solve(bool factorize) {
    const std::array<std::string, 3> texts{model_.texts[0].toStdString(),
                                           model_.texts[1].toStdString(),
                                           model_.texts[2].toStdString()};
    const morvela::SolveOutcome outcome =
        morvela::SolveCommand(model_.state, {texts[0], texts[1], texts[2]});
    Modal modal;
    for (std::size_t i = 0; i < 3; ++i) {
        if (outcome.fillWithZero[i]) {
            model_.texts[i] = QStringLiteral("0");
        }
    }
    for (std::string_view message : outcome.messages) {
        modal.messages << Utf8(message);
    }
    if (outcome.solved) {
        model_.sheet = outcome.solved->sheet;
        ++tally_[SheetKind(model_.state, model_.sheet)];
    }
    if (factorize) {
        modal.dialogLine = QString::fromStdString(morvela::FactorizationText(model_.state));
        model_.linkHot = false;  // the dialog deactivates the main window
    }
    return modal;
}

Fields SoakTest::ShownFields() const {
    return {FieldEdit(0)->text(), FieldEdit(1)->text(), FieldEdit(2)->text()};
}

// Closes a message box the way a user does: Enter, or a click on its OK.
void SoakTest::CloseBox(QMessageBox* box) {
    fieldsAtBoxes_.push_back(ShownFields());
    if (rng_.Chance(50)) {
        QTest::keyClick(box, Qt::Key_Return);
    } else if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
        QTest::mouseClick(ok, Qt::LeftButton);
    }
    if (box->isVisible()) {
        ++boxesLeftOpen_;
    }
}

// Closes the factorization dialog the way a user does: Enter or a click on "OK", sometimes after
// an Escape that must do nothing.
void SoakTest::CloseDialog(QDialog* dialog) {
    DialogVisit visit;
    visit.boxesBefore = fx_.watch().TakeBoxTexts();
    visit.fields = ShownFields();
    visit.sheet = fx_.View();
    visit.linkLook = LinkLook(Link());
    auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("Command1"));
    if (rng_.Chance(15)) {
        QTest::keyClick(ok, Qt::Key_Escape);
        visit.closedByEscape = !dialog->isVisible();
    }
    if (dialog->isVisible() && ok != nullptr) {
        switch (rng_.Below(3)) {
            case 0:
                QTest::keyClick(ok, Qt::Key_Return);
                break;
            case 1:
                QTest::keyClick(dialog, Qt::Key_Enter);
                break;
            default:
                QTest::mouseClick(ok, Qt::LeftButton);
                break;
        }
        visit.openAfterOk = dialog->isVisible();
    }
    visits_.push_back(visit);
}

QString SoakTest::TypeAction(Action action) {
    const int i = rng_.Below(3);
    const QString text = RandomFieldText(rng_);
    QLineEdit* edit = FieldEdit(i);
    QTest::mouseClick(edit, Qt::LeftButton);
    switch (action) {
        case Action::TypeOverSelection:
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            if (text.isEmpty()) {
                QTest::keyClick(edit, Qt::Key_Backspace);
            }
            model_.texts[i] = text;
            break;
        case Action::ClearThenType:
            QTest::keyClick(edit, Qt::Key_End);
            QTest::keyClick(edit, Qt::Key_Home, Qt::ShiftModifier);
            QTest::keyClick(edit, Qt::Key_Delete);
            model_.texts[i] = text;
            break;
        default:
            QTest::keyClick(edit, Qt::Key_End);
            model_.texts[i] += text;
            break;
    }
    TypeText(edit, text);
    const char* how = action == Action::TypeOverSelection ? "typed over the selected text"
                      : action == Action::ClearThenType   ? "typed into the cleared field"
                                                          : "typed at the end";
    Log(QStringLiteral("%1: %2 %3").arg(kFieldNames[i], Shown(text), how));
    return Check({});
}

QString SoakTest::TabAction() {
    QWidget* from = fx_.form()->focusWidget();
    const QString fromName = from ? from->objectName() : QString();
    QTest::keyClick(from ? from : fx_.form(), Qt::Key_Tab);
    Log(QStringLiteral("Tab from %1").arg(fromName.isEmpty() ? "nowhere" : fromName));
    if (from != nullptr) {
        QWidget* to = fx_.form()->focusWidget();
        const QString want = NextInTabOrder(fromName, model_.sheet.factorEnabled);
        if (to == nullptr || to->objectName() != want) {
            return QStringLiteral("Tab from %1 went to %2, wanted %3")
                .arg(fromName, to ? to->objectName() : "nowhere", want);
        }
    }
    return Check({});
}

// Enter in the field that has the focus; when none has it, the user clicks one first.
QString SoakTest::EnterAction() {
    const int fallback = rng_.Below(3);
    int i = 0;
    while (i < 3 && fx_.form()->focusWidget() != FieldEdit(i)) {
        ++i;
    }
    if (i == 3) {
        i = fallback;
        QTest::mouseClick(FieldEdit(i), Qt::LeftButton);
    }
    QTest::keyClick(FieldEdit(i), Qt::Key_Return);
    Log(QStringLiteral("Enter in %1").arg(kFieldNames[i]));
    return Check(Solve(false));
}

QString SoakTest::ClickFactorAction() {
    const bool enabled = model_.sheet.factorEnabled;
    QTest::mouseClick(fx_.Find("Command3"), Qt::LeftButton);
    Log(enabled ? QStringLiteral("click on Разложить на множители")
                : QStringLiteral("click on the greyed Разложить на множители"));
    if (!enabled) {
        return Check({});
    }
    return Check(Solve(true));
}

// "Закрыть" ends the program: the window must close; the run goes on in a fresh one.
QString SoakTest::CloseAction() {
    QTest::mouseClick(fx_.Find("Command2"), Qt::LeftButton);
    Log(QStringLiteral("click on Закрыть, then a fresh window"));
    if (fx_.form()->isVisible()) {
        return QStringLiteral("Закрыть left the window open");
    }
    fx_.TearDown();
    if (QTest::currentTestFailed()) {
        return QStringLiteral("the closed window left a modal window behind");
    }
    StartWindow();
    if (QTest::currentTestFailed()) {
        return QStringLiteral("the fresh window did not come up");
    }
    return Check({});
}

QString SoakTest::LinkAction() {
    QLabel* link = Link();
    const QPoint at(rng_.Below(link->width()), rng_.Below(link->height()));
    const qsizetype before = desktop_.opened.size();
    QTest::mouseClick(link, Qt::LeftButton, {}, at);
    Log(QStringLiteral("click on the link at %1,%2").arg(at.x()).arg(at.y()));
    const QUrl want(QString::fromUtf8(morvela::ui::kSiteAddress));
    if (desktop_.opened.size() != before + 1 || desktop_.opened.last() != want) {
        return QStringLiteral("the link asked the desktop to open %1 addresses, the last %2")
            .arg(desktop_.opened.size() - before)
            .arg(desktop_.opened.isEmpty() ? QString() : desktop_.opened.last().toString());
    }
    return Check({});
}

// Moves over a random point, the link, a drawn line or the bare surface. The link turns hot over
// itself and normal over the bare surface (lines included); over any other control it keeps its
// look.
QString SoakTest::MoveAction() {
    QWidget* form = fx_.form();
    const QRect area = form->rect();
    auto inside = [this](const QRect& r) {
        return QPoint(r.left() + rng_.Below(std::max(1, r.width())),
                      r.top() + rng_.Below(std::max(1, r.height())));
    };
    QPoint at = inside(area);
    QString where = QStringLiteral("a random point");
    switch (rng_.Below(4)) {
        case 0:
            at = inside(Link()->geometry());
            where = QStringLiteral("the link");
            break;
        case 1: {
            QList<LineWidget*> lines;
            for (LineWidget* line : form->findChildren<LineWidget*>()) {
                if (line->isVisibleTo(form)) {
                    lines << line;
                }
            }
            const LineWidget* line = lines[rng_.Below(static_cast<int>(lines.size()))];
            at = line->mapTo(form, inside(line->rect()));
            where = QStringLiteral("line %1").arg(line->objectName());
            break;
        }
        case 2:
            for (int tries = 0; tries < 50 && form->childAt(at) != nullptr; ++tries) {
                at = inside(area);
            }
            where = QStringLiteral("the bare surface");
            break;
        default:
            break;
    }
    // The platform drops a move to where the cursor already is.
    if (form->mapToGlobal(at) == QCursor::pos()) {
        at.rx() += at.x() > 0 ? -1 : 1;
    }
    const QWidget* under = form->childAt(at);
    if (under == Link()) {
        model_.linkHot = true;
    } else if (under == nullptr) {
        model_.linkHot = false;
    }
    QTest::mouseMove(form, at);
    Log(QStringLiteral("mouse to %1,%2 (%3, over %4)")
            .arg(at.x())
            .arg(at.y())
            .arg(where, under ? under->objectName() : QStringLiteral("the window")));
    return Check({});
}

QString SoakTest::RunAction(Action action) {
    switch (action) {
        case Action::TypeOverSelection:
        case Action::ClearThenType:
        case Action::TypeAtEnd:
            return TypeAction(action);
        case Action::Tab:
            return TabAction();
        case Action::Enter:
            return EnterAction();
        case Action::ClickSolve:
            QTest::mouseClick(fx_.Find("Command1"), Qt::LeftButton);
            Log(QStringLiteral("click on Решить"));
            return Check(Solve(false));
        case Action::ClickFactor:
            return ClickFactorAction();
        case Action::ClickClose:
            return CloseAction();
        case Action::ClickLink:
            return LinkAction();
        case Action::MoveMouse:
            return MoveAction();
    }
    return {};
}

// The boxes: titled "Ошибка", with the warning sign and one OK, closed by Enter or OK, and shown
// while the fields already hold the "0" that the check writes into empty ones.
QString SoakTest::CheckBoxes(const QList<SeenBox>& boxes) {
    for (const SeenBox& box : boxes) {
        if (box.title != Utf8(morvela::ui::texts::kMessageTitle) ||
            box.icon != QMessageBox::Warning || box.buttons != QMessageBox::Ok || !box.modal) {
            return QStringLiteral("message box \"%1\" titled \"%2\", icon %3, buttons %4")
                .arg(box.text, box.title)
                .arg(box.icon)
                .arg(box.buttons.toInt());
        }
    }
    if (std::exchange(boxesLeftOpen_, 0) != 0) {
        return QStringLiteral("Enter or a click on OK left a message box open");
    }
    for (const Fields& fields : std::exchange(fieldsAtBoxes_, {})) {
        if (fields != model_.texts) {
            return QStringLiteral("a message box showed while the fields held %1, wanted %2")
                .arg(FieldsText(fields), FieldsText(model_.texts));
        }
    }
    tally_[QStringLiteral("message boxes")] += static_cast<int>(boxes.size());
    return {};
}

// The dialog: after the boxes and after the solve has shown its sheet, with the line of the
// model's state and the link back to normal; Escape leaves it open, Enter or OK closes it.
QString SoakTest::CheckDialog(const DialogVisit& visit, const QString& line, const Modal& modal) {
    if (visit.boxesBefore != modal.messages) {
        return QStringLiteral("boxes before the dialog [%1], wanted [%2]")
            .arg(visit.boxesBefore.join(" | "), modal.messages.join(" | "));
    }
    if (line != *modal.dialogLine) {
        return QStringLiteral("dialog line \"%1\", wanted \"%2\"").arg(line, *modal.dialogLine);
    }
    if (visit.fields != model_.texts) {
        return QStringLiteral("the dialog opened while the fields held %1, wanted %2")
            .arg(FieldsText(visit.fields), FieldsText(model_.texts));
    }
    if (const QString diff = Difference(visit.sheet, ViewOf(model_.sheet)); !diff.isEmpty()) {
        return "the dialog opened over a sheet that differs from the solver's:\n" + diff;
    }
    if (visit.linkLook != false) {
        return QStringLiteral("the link is %1 while the dialog is open")
            .arg(LookName(visit.linkLook));
    }
    if (visit.closedByEscape || visit.openAfterOk) {
        return visit.closedByEscape ? QStringLiteral("Escape closed the dialog")
                                    : QStringLiteral("OK left the dialog open");
    }
    ++tally_[QStringLiteral("factorization dialogs")];
    return {};
}

QString SoakTest::CheckModal(const Modal& modal) {
    const QList<SeenBox> boxes = fx_.watch().TakeBoxes();
    const QStringList lines = fx_.watch().TakeDialogLines();
    const std::vector<DialogVisit> visits = std::exchange(visits_, {});
    if (const QStringList strangers = fx_.watch().Leftovers(); !strangers.isEmpty()) {
        return strangers.join(QStringLiteral("; "));
    }
    if (const QString problem = CheckBoxes(boxes); !problem.isEmpty()) {
        return problem;
    }
    QStringList texts;
    for (const SeenBox& box : boxes) {
        texts << box.text;
    }
    if (!modal.dialogLine) {
        if (texts != modal.messages || !lines.isEmpty()) {
            return QStringLiteral("message boxes [%1] and dialogs [%2], wanted boxes [%3]")
                .arg(texts.join(" | "), lines.join(" | "), modal.messages.join(" | "));
        }
        return {};
    }
    if (lines.size() != 1 || visits.size() != 1 || !texts.isEmpty()) {
        return QStringLiteral("dialogs [%1], boxes after them [%2], wanted one dialog")
            .arg(lines.join(" | "), texts.join(" | "));
    }
    return CheckDialog(visits.front(), lines.front(), modal);
}

QString SoakTest::CheckWindow() {
    const QString sheet = Difference(fx_.View(), ViewOf(model_.sheet));
    if (!sheet.isEmpty()) {
        return "the sheet differs from the solver's:\n" + sheet;
    }
    for (int i = 0; i < 3; ++i) {
        if (FieldEdit(i)->text() != model_.texts[i]) {
            return QStringLiteral("%1 holds %2, wanted %3")
                .arg(kFieldNames[i], Shown(FieldEdit(i)->text()), Shown(model_.texts[i]));
        }
    }
    const std::optional<bool> look = LinkLook(Link());
    if (look != model_.linkHot) {
        return QStringLiteral("the link is %1, wanted %2")
            .arg(LookName(look), LookName(model_.linkHot));
    }
    if (!fx_.form()->findChildren<Form2*>().isEmpty()) {
        return QStringLiteral("a factorization dialog is still alive");
    }
    return {};
}

// After an action: the modal windows it showed, then the window against the model. A modal
// window leaves the main window inactive with no window manager to bring it back, so the user's
// next click on it is played here.
QString SoakTest::Check(const Modal& modal) {
    QString problem = CheckModal(modal);
    if (problem.isEmpty()) {
        problem = CheckWindow();
    }
    if (!modal.messages.isEmpty() || modal.dialogLine) {
        if (!fx_.form()->isActiveWindow() && !fx_.Activate()) {
            return QStringLiteral("the main window cannot be activated again");
        }
    }
    QCoreApplication::processEvents();  // paints, as the event loop does between actions
    return problem;
}

void SoakTest::randomActionsShowTheSheetOfTheLastSolve() {
    const int actions = ActionsFromEnvironment();
    tally_.clear();
    QElapsedTimer clock;
    clock.start();
    for (int step = 1; step <= actions; ++step) {
        const Action action = RandomAction(rng_);
        const QString problem = RunAction(action);
        if (!problem.isEmpty() || QTest::currentTestFailed()) {
            QFAIL(qPrintable(Failure(step, problem.isEmpty() ? "see above" : problem)));
        }
        ++tally_[QStringLiteral("actions")];
    }
    QStringList counts;
    for (const auto& [what, count] : tally_) {
        counts << QStringLiteral("%1 %2").arg(count).arg(what);
    }
    qInfo("%s in %.1f s", qPrintable(counts.join(", ")), clock.elapsed() / 1000.0);
    // A full run must have reached every case of the solver and the dialog, or the pool of texts
    // has lost its mix and the run checks less than it seems to.
    if (actions >= kDefaultActions) {
        for (const char* kind : {"sheets of ax² = 0", "sheets of ax² + c = 0",
                                 "sheets of ax² + bx = 0", "complete sheets with roots",
                                 "complete sheets without roots", "factorization dialogs"}) {
            QVERIFY2(tally_[QString::fromUtf8(kind)] > 0, kind);
        }
    }
}

void SoakTest::factorDialogOpenedAThousandTimesLeavesNothingBehind() {
    auto typeField = [this](int i, const QString& text) {
        QTest::mouseClick(FieldEdit(i), Qt::LeftButton);
        QTest::keyClick(FieldEdit(i), Qt::Key_A, Qt::ControlModifier);
        TypeText(FieldEdit(i), text);
        model_.texts[i] = text;
    };
    typeField(0, QStringLiteral("2"));
    typeField(1, QStringLiteral("3"));
    typeField(2, QStringLiteral("-5"));
    QTest::keyClick(FieldEdit(2), Qt::Key_Return);
    QVERIFY2(Check(Solve(false)).isEmpty(), "the first solve");
    QVERIFY(model_.sheet.factorEnabled);

    // The style caches the pictures of buttons and frames by palette, and every new dialog has a
    // palette of its own: the cache fills up to its limit (10 MB by default; measured 9.4 MB over
    // these cycles) and stays there. Without it only what the dialogs themselves keep is counted.
    const int cacheLimit = QPixmapCache::cacheLimit();
    QPixmapCache::setCacheLimit(0);
    const auto restoreCache =
        qScopeGuard([cacheLimit] { QPixmapCache::setCacheLimit(cacheLimit); });
    long warmKb = 0;
    qsizetype warmWidgets = 0;
    qsizetype warmObjects = 0;
    const long startKb = ResidentKb();
    for (int cycle = 1; cycle <= kDialogCycles; ++cycle) {
        QTest::mouseClick(fx_.Find("Command3"), Qt::LeftButton);
        const QString problem = Check(Solve(true));
        QVERIFY2(problem.isEmpty(),
                 qPrintable(QStringLiteral("cycle %1: %2").arg(cycle).arg(problem)));
        for (QWidget* window : QApplication::topLevelWidgets()) {
            QVERIFY2(qobject_cast<Form2*>(window) == nullptr, "a factorization dialog is alive");
        }
        if (cycle == kWarmUpCycles) {
            warmKb = ResidentKb();
            warmWidgets = QApplication::allWidgets().size();
            warmObjects = fx_.form()->findChildren<QObject*>().size();
        }
    }
    const long endKb = ResidentKb();
    QCOMPARE(QApplication::allWidgets().size(), warmWidgets);
    QCOMPARE(fx_.form()->findChildren<QObject*>().size(), warmObjects);
    qInfo("resident: %ld kB before, %ld kB after %d cycles, %ld kB after %d (growth %ld kB)",
          startKb, warmKb, kWarmUpCycles, endKb, kDialogCycles, endKb - warmKb);
    if (kUnderAddressSanitizer) {
        qInfo("resident growth not bounded: AddressSanitizer keeps freed memory in quarantine");
        return;
    }
    QVERIFY(startKb > 0 && warmKb > 0 && endKb > 0);
    QVERIFY2(endKb - warmKb < kRssGrowthBoundKb,
             qPrintable(QStringLiteral("grew by %1 kB").arg(endKb - warmKb)));
}

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
