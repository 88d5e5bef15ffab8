/*
 * Implements the window-test helpers. A modal watch polls every 10 ms for the application's active
 * modal window. It records each message box and each Form2 dialog, runs an optional hook on it,
 * then presses OK or closes it. Any other modal window is recorded as a stranger and closed, so a
 * test fails at TearDown instead of hanging. The solution area is read into one map keyed by slot
 * name, either from the solver's sheet or from the live widgets, so that Difference can compare
 * the two. Typing goes one key event per character.
 */
#include "ui_fixture.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <string>

namespace morvela::ui::test {

ModalWatch::ModalWatch() {
    // Poll is connected to the repeating timer and GuardHook to the hook guard; only the first
    // timer is started here, while the guard runs only inside RunHook.
    connect(&timer_, &QTimer::timeout, this, &ModalWatch::Poll);
    connect(&hookGuard_, &QTimer::timeout, this, &ModalWatch::GuardHook);
    timer_.start(10);
}

// A hook waits on the window it was given, inside that window's event loop, where this watch's
// own timer does not fire again. Another modal window opened meanwhile (a key that reached the
// wrong window, say) would keep the hook and the test waiting forever: a second timer, running
// only while a hook runs, records it as a fault of the test's and closes it.
void ModalWatch::GuardHook() {
    QWidget* modal = QApplication::activeModalWidget();
    // The window the hook was given is excluded, so only a second modal window counts as a
    // stranger.
    if (modal != nullptr && modal->isVisible() && modal != hooked_) {
        strangers_.append(
            QStringLiteral("modal window %1 \"%2\" opened while a hook ran")
                .arg(QString::fromLatin1(modal->metaObject()->className()), modal->windowTitle()));
        modal->close();
    }
}

void ModalWatch::RunHook(QWidget* window, const std::function<void()>& hook) {
    // The guard starts before the hook and stops after it, so hookGuard_.isActive() is true for
    // exactly the span of the hook call.
    hooked_ = window;
    hookGuard_.start(10);
    hook();
    hookGuard_.stop();
}

void ModalWatch::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) {
        return;
    }
    // While the guard is active, the window on top belongs to the running hook, and handling it
    // here too would record and press it twice.
    if (hookGuard_.isActive()) {
        return;  // a hook is running
    }
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        // The box is recorded before the hook runs, so a hook that closes it still leaves its
        // record for TakeBoxes.
        boxes_.append(
            {box->windowTitle(), box->text(), box->icon(), box->standardButtons(), box->isModal()});
        if (boxHook_) {
            RunHook(box, [&] { boxHook_(box); });
            // A hook that already closed the box leaves nothing to press.
            if (!box->isVisible()) {
                return;
            }
        }
        // A box without an OK button, such as one with only Yes and No, is closed instead.
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            ok->click();
        } else {
            box->close();
        }
        return;
    }
    auto* dialog = qobject_cast<QDialog*>(modal);
    if (dialog != nullptr && dialog->objectName() == QStringLiteral("Form2")) {
        auto* line = dialog->findChild<QLabel*>(QStringLiteral("Label1"));
        // A dialog without Label1 is still recorded under a placeholder, so it still shows up in
        // Leftovers when no test takes it.
        dialogLines_.append(line ? line->text() : QStringLiteral("<no Label1>"));
        if (dialogHook_) {
            RunHook(dialog, [&] { dialogHook_(dialog); });
        }
        // The hook may have closed it already; the dialog then deletes itself.
        if (QApplication::activeModalWidget() == dialog && dialog->isVisible()) {
            if (auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("Command1"))) {
                ok->click();
            } else {
                dialog->reject();
            }
        }
        return;
    }
    // A modal window of any other kind is recorded and closed, so TearDown fails the test rather
    // than leaving it blocked on an event loop.
    strangers_.append(
        QStringLiteral("unexpected modal window %1 \"%2\"")
            .arg(QString::fromLatin1(modal->metaObject()->className()), modal->windowTitle()));
    modal->close();
}

QList<SeenBox> ModalWatch::TakeBoxes() {
    // std::exchange hands back the list and leaves it empty, so a taken record no longer counts as
    // a leftover.
    return std::exchange(boxes_, {});
}

QStringList ModalWatch::TakeBoxTexts() {
    QStringList texts;
    for (const SeenBox& box : TakeBoxes()) {
        texts << box.text;
    }
    return texts;
}

QStringList ModalWatch::TakeDialogLines() {
    return std::exchange(dialogLines_, {});
}

QStringList ModalWatch::Leftovers() const {
    // Const and non-clearing, so calling it does not change what a later Take call returns.
    QStringList all = strangers_;
    for (const SeenBox& box : boxes_) {
        all << QStringLiteral("unchecked message box \"%1\"").arg(box.text);
    }
    for (const QString& line : dialogLines_) {
        all << QStringLiteral("unchecked factorization dialog \"%1\"").arg(line);
    }
    return all;
}

SheetView ViewOf(const SolutionSheet& sheet) {
    SheetView view;
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        const Slot slot = static_cast<Slot>(i);
        const std::string_view name = SlotName(slot);
        const QString caption =
            IsLineSlot(slot) ? QString() : QString::fromStdString(sheet[slot].caption);
        view.cells[QString::fromUtf8(name.data(), name.size())] = {sheet[slot].visible, caption};
    }
    view.factorEnabled = sheet.factorEnabled;
    return view;
}

QString Difference(const SheetView& shown, const SheetView& wanted) {
    QStringList lines;
    // Only the slots named in wanted are checked. A slot that is missing from shown counts as
    // hidden with an empty caption, giving for example «X: shown hidden "", wanted visible "x=2"».
    for (const auto& [name, want] : wanted.cells) {
        const auto found = shown.cells.find(name);
        const std::pair<bool, QString> got =
            found == shown.cells.end() ? std::pair<bool, QString>{} : found->second;
        if (got != want) {
            lines << QStringLiteral("%1: shown %2 \"%3\", wanted %4 \"%5\"")
                         .arg(name, got.first ? "visible" : "hidden", got.second,
                              want.first ? "visible" : "hidden", want.second);
        }
    }
    if (shown.factorEnabled != wanted.factorEnabled) {
        lines << QStringLiteral("Command3 enabled: %1, wanted %2")
                     .arg(shown.factorEnabled)
                     .arg(wanted.factorEnabled);
    }
    return lines.join(u'\n');
}

SolveOutcome SolverAnswer(const QString& a, const QString& b, const QString& c) {
    SolverState state;
    const std::array<std::string, 3> texts{a.toStdString(), b.toStdString(), c.toStdString()};
    // Each text is applied to one fresh state in the field order A, B, C before solving, and the
    // same three texts are passed to the command.
    ApplyFieldText(state, Field::A, texts[0]);
    ApplyFieldText(state, Field::B, texts[1]);
    ApplyFieldText(state, Field::C, texts[2]);
    return SolveCommand(state, {texts[0], texts[1], texts[2]});
}

void WindowFixture::SetUp() {
    watch_ = std::make_unique<ModalWatch>();
    form_ = std::make_unique<Form1>();
    form_->show();
    // A failing QVERIFY returns from SetUp and marks the current test failed.
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QVERIFY(Activate());
}

void WindowFixture::TearDown() {
    // Leftovers are read before the watch is deleted. The check comes last because a failing
    // QVERIFY2 returns at once, and this order still deletes the window and the watch first.
    const QStringList leftovers = watch_->Leftovers();
    form_.reset();
    watch_.reset();
    QVERIFY2(leftovers.isEmpty(), qPrintable(leftovers.join(QStringLiteral("; "))));
}

bool WindowFixture::Activate() {
    form_->activateWindow();
    return QTest::qWaitForWindowActive(form_.get());
}

bool IsolatedSettings::Isolate() {
    QStandardPaths::setTestModeEnabled(true);
    if (!dir_.isValid()) {
        return false;
    }
    // Settings created from here on in user scope in the native format are kept under the
    // temporary folder.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
    return true;
}

void IsolatedSettings::Clear() {
    // This is the same organization and application pair that the worksheet test reads its
    // remembered choices from.
    QSettings(QSettings::UserScope, QStringLiteral("Morvela"), QStringLiteral("Morvela")).clear();
}

QWidget* NotebookOf(const WindowFixture& fx) {
    return fx.form()->findChild<QWidget*>(QStringLiteral("NotebookWindow"));
}

bool WaitActive(QWidget* window) {
    window->activateWindow();
    // qWaitFor polls the condition while processing events, and returns false once its default
    // timeout of five seconds runs out.
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

void TypeText(QWidget* target, const QString& text) {
    for (const QChar ch : text) {
        const char16_t code = ch.unicode();
        Qt::Key key = Qt::Key_unknown;
        // Digits and lowercase letters map onto Qt's key codes, with letters mapped to the
        // uppercase codes Qt uses. Other printable ASCII, such as '-' (0x2D, which is
        // Qt::Key_Minus), is already its own key code. Any other character, such as a Cyrillic
        // letter, is sent as Key_unknown and carries its text.
        if (code >= u'0' && code <= u'9') {
            key = static_cast<Qt::Key>(Qt::Key_0 + (code - u'0'));
        } else if (code >= u'a' && code <= u'z') {
            key = static_cast<Qt::Key>(Qt::Key_A + (code - u'a'));
        } else if (code < 0x7F && code > 0x20) {
            key = static_cast<Qt::Key>(code);
        } else if (code == u' ') {
            key = Qt::Key_Space;
        }
        QTest::sendKeyEvent(QTest::Click, target, key, QString(ch), Qt::NoModifier);
    }
}

void WindowFixture::Enter(const char* field, const QString& text) {
    auto* edit = Find<QLineEdit>(field);
    // Clicking gives the field focus, and Ctrl+A selects its whole text, so the typing that
    // follows replaces it. For an empty text, Backspace deletes the selection.
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) {
        QTest::keyClick(edit, Qt::Key_Backspace);
    } else {
        TypeText(edit, text);
    }
}

void WindowFixture::Solve(const QString& a, const QString& b, const QString& c,
                          const char* enterIn) {
    Enter("Text1", a);
    Enter("Text2", b);
    Enter("Text3", c);
    // The fields are filled in the order Text1, Text2, Text3; Return then goes to enterIn, which
    // defaults to Text3.
    PressKey(Find(enterIn), Qt::Key_Return);
}

void WindowFixture::PressKey(QWidget* target, Qt::Key key) {
    QTest::keyClick(target, key);
}

SheetView WindowFixture::View() const {
    SheetView view;
    for (std::size_t i = 0; i < kSlotCount; ++i) {
        const std::string_view name = SlotName(static_cast<Slot>(i));
        const QString qname = QString::fromUtf8(name.data(), name.size());
        QWidget* slot = form_->findChild<QWidget*>(qname);
        if (slot == nullptr) {
            qFatal("no slot %s", qPrintable(qname));
        }
        auto* label = qobject_cast<QLabel*>(slot);
        // isVisibleTo measures visibility against the form itself, so the result does not depend
        // on whether the form is on screen.
        view.cells[qname] = {slot->isVisibleTo(form_.get()), label ? label->text() : QString()};
    }
    view.factorEnabled = Find<QPushButton>("Command3")->isEnabled();
    return view;
}

}  // namespace morvela::ui::test
