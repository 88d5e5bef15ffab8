// What the window benchmarks time with: a watch on the paints of the widgets they look at, the
// time from an action to the first watched paint after it, and a window made active.
#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QSet>
#include <QTest>
#include <QWidget>
#include <chrono>
#include <functional>
#include <utility>

// Notes the paints of the objects the predicate accepts: one widget, a set of them, or, for a
// widget not created yet, those of a name.
class PaintWatch : public QObject {
  public:
    explicit PaintWatch(std::function<bool(const QObject*)> watches)
        : watches_(std::move(watches)) {
        qApp->installEventFilter(this);
    }
    explicit PaintWatch(const QObject* watched)
        : PaintWatch([watched](const QObject* o) { return o == watched; }) {}
    explicit PaintWatch(QSet<const QObject*> watched)
        : PaintWatch(
              [watched = std::move(watched)](const QObject* o) { return watched.contains(o); }) {}
    ~PaintWatch() override { qApp->removeEventFilter(this); }
    void Reset() { painted_ = false; }
    bool painted() const { return painted_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watches_(watched)) {
            painted_ = true;
        }
        return false;
    }

  private:
    std::function<bool(const QObject*)> watches_;
    bool painted_ = false;
};

// Handles what is pending, then runs `act` and handles events until a watched paint has been
// handled: the widgets repaint in one pass, so when the call that delivered the paint returns,
// the window is drawn. Seconds from `act` to then, or -1 when no paint came within `timeout`.
template <class Act>
double TimeToPaint(PaintWatch& watch, Act act,
                   std::chrono::steady_clock::duration timeout = std::chrono::seconds(2)) {
    using Clock = std::chrono::steady_clock;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    watch.Reset();
    const Clock::time_point start = Clock::now();
    act();
    const Clock::time_point deadline = start + timeout;
    while (!watch.painted()) {
        if (Clock::now() > deadline) {
            return -1;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

inline bool WaitActive(QWidget* window) {
    window->activateWindow();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}
