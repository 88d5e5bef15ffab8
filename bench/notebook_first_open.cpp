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

namespace {

using Clock = std::chrono::steady_clock;

class PaintWatch : public QObject {
  public:
    explicit PaintWatch(QString name) : name_(std::move(name)) { qApp->installEventFilter(this); }
    bool painted = false;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->objectName() == name_) {
            painted = true;
        }
        return false;
    }

  private:
    QString name_;
};

bool WaitActive(QWidget* window) {
    window->activateWindow();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

}  // namespace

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
    QCoreApplication::processEvents();

    PaintWatch watch(bare ? QStringLiteral("BareLabel") : QStringLiteral("NotebookPage"));
    std::unique_ptr<QWidget> second;
    const Clock::time_point start = Clock::now();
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
    const Clock::time_point deadline = start + std::chrono::seconds(5);
    while (!watch.painted && Clock::now() < deadline) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    if (!watch.painted) {
        return 1;
    }
    std::printf("%.3f\n", std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    return 0;
}
