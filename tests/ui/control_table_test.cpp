// Creating a window's controls from a table: the widgets come back by id with their types, names,
// parents and start state, and a control asked for under a wrong id or type, or a frame listed
// after its contents, stops the program in every build (a release build included, where
// Q_ASSERT would be compiled out). Those faults are run in a child process of this test.

#include "ui/control_table.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <array>

#include "ui/form_label.h"
#include "ui/line_widget.h"

using namespace morvela::ui;

namespace {

enum Id : ControlId { kFrame, kField, kCaption, kButton, kLine };

constexpr Qt::Alignment kLeft = Qt::AlignLeft;

constexpr std::array kTable{
    ControlRow{kButton, "OkButton", ControlKind::Button, kInWindow, 0, 600, 1200, 375, FontKey::W,
               kLeft, kButtonFace, kButtonText, "OK", kTabStop},
    ControlRow{kFrame, "InputFrame", ControlKind::Frame, kInWindow, 0, 0, 3000, 600, FontKey::W,
               kLeft, kLightGrey, kButtonText, "Frame", kNoFlags},
    ControlRow{kField, "ValueField", ControlKind::Field, kFrame, 100, 200, 900, 285, FontKey::I,
               kLeft, kFieldFace, kWindowText, kNoCaption, kTabStop},
    ControlRow{kCaption, "Caption", ControlKind::Label, kInWindow, 0, 1000, 1500, 255, FontKey::S,
               kLeft, kLightGrey, kButtonText, "x =", kHidden},
    ControlRow{kLine, "Bar", ControlKind::Line, kInWindow, 0, 1300, 1500, 1300, FontKey::W, kLeft,
               kTransparent, kWindowText, kNoCaption, kNoFlags},
};

// The faults, run by the child process that the test starts with MORVELA_CONTROL_FAULT set.
int RunFault(const QByteArray& fault) {
    QWidget window;
    if (fault == "missing") {
        CreateControls(&window, kTable).Get<QWidget>(7);
    } else if (fault == "wrong_type") {
        CreateControls(&window, kTable).Get<QPushButton>(kCaption);
    } else if (fault == "frame_after") {
        const std::array reversed{kTable[2], kTable[1]};
        CreateControls(&window, reversed);
    }
    return 0;  // reached only when the fault did not stop the program
}

}  // namespace

class ControlTableTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void createsTheTableByIdAndType() {
        QWidget window;
        const CreatedControls controls = CreateControls(&window, kTable);

        auto* frame = controls.Get<QGroupBox>(kFrame);
        auto* field = controls.Get<QLineEdit>(kField);
        auto* caption = controls.Get<FormLabel>(kCaption);
        auto* button = controls.Get<QPushButton>(kButton);
        auto* line = controls.Get<LineWidget>(kLine);
        QCOMPARE(field->parentWidget(), frame);
        QCOMPARE(frame->parentWidget(), &window);
        QCOMPARE(field->objectName(), QStringLiteral("ValueField"));
        QCOMPARE(caption->objectName(), QStringLiteral("Caption"));
        QCOMPARE(caption->text(), QStringLiteral("x ="));
        QVERIFY(caption->isHidden());
        QCOMPARE(button->text(), QStringLiteral("OK"));
        QCOMPARE(frame->title(), QStringLiteral("Frame"));
        QCOMPARE(line->from(), QPoint(0, Twips(1300)));
        QCOMPARE(line->to(), QPoint(Twips(1500), Twips(1300)));
        // A base class of the control's type will do.
        QCOMPARE(controls.Get<QWidget>(kField), field);
    }

    void faultsStopTheProgram_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("id not in the table") << "missing"
                                             << "no control with id 7";
        QTest::newRow("another type") << "wrong_type"
                                      << "control Caption is a morvela::ui::FormLabel, not a "
                                         "QPushButton";
        QTest::newRow("frame listed after its contents")
            << "frame_after"
            << "control ValueField is in a frame not listed before it";
    }

    void faultsStopTheProgram() {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("MORVELA_CONTROL_FAULT"), fault);
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        const QString errors = QString::fromUtf8(child.readAllStandardError());
        QVERIFY2(errors.contains(message), qPrintable(errors));
    }
};

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QByteArray fault = qgetenv("MORVELA_CONTROL_FAULT");
    if (!fault.isEmpty()) {
        return RunFault(fault);
    }
    ControlTableTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "control_table_test.moc"
