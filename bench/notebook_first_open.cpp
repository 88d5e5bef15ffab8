// The notebook window opened for the first time in a run, module loading included: the main
// window shows a solved equation, then the clock runs from the shortcut pressed in its field to
// the page's first paint. "bare" times the yardstick instead: a second bare window with a line
// edit and a label, created and shown for the first time in its run. Prints the milliseconds.
// scripts/bench runs both modes alternately, one process per figure.
//
//   notebook_first_open notebook|bare
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>

#include "ui/form1.h"
#include "window_bench.h"

int main(int argc, char** argv) {
    const bool bare = argc > 1 && std::strcmp(argv[argc - 1], "bare") == 0;
    QApplication app(argc, argv);
    morvela::ui::Form1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form) || !WaitActive(&form)) {
        return 1;
    }
    auto* field = form.findChild<QLineEdit*>(QStringLiteral("Text3"));
    form.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("1"));
    form.findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(QStringLiteral("-5"));
    field->setText(QStringLiteral("6"));
    QTest::keyClick(field, Qt::Key_Return);

    const QString watched = bare ? QStringLiteral("BareLabel") : QStringLiteral("NotebookPage");
    PaintWatch watch([&watched](const QObject* o) { return o->objectName() == watched; });
    std::unique_ptr<QWidget> second;
    const auto open = [&] {
        if (bare) {
            second = std::make_unique<QWidget>();
            auto* line = new QLineEdit(second.get());
            auto* label = new QLabel(QStringLiteral("x² - 5x + 6 = 0"), second.get());
            label->setObjectName(QStringLiteral("BareLabel"));
            line->setGeometry(8, 8, 300, 24);
            label->setGeometry(8, 40, 300, 20);
            second->show();
        } else {
            QTest::keyClick(field, Qt::Key_R, Qt::ControlModifier);
        }
    };
    const double seconds = TimeToPaint(watch, open, std::chrono::seconds(5));
    if (seconds < 0) {
        return 1;
    }
    std::printf("%.3f\n", seconds * 1000);
    return 0;
}
