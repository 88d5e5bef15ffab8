// Latency of a solve in the real main window: from the Enter key in Text3 to the window repainted
// with the new sheet. One solve per repetition, alternating a complete and an incomplete equation
// so that the sheet changes every time; the median of the repetitions is the figure. The baseline
// does the same in a bare window whose line edit's Enter only sets the text of a label.
//
// The clock stops once a paint of the window, or of a solution label, has been handled: widgets
// repaint in one pass over everything that changed, so that paint is the new sheet on screen.
// After every repetition, outside the timing, the window must show what the solver answers, so
// that the figure cannot come from a solve that did nothing.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "offscreen_benchmarks.h"
#include "solver/solve_command.h"
#include "solver/solver_state.h"
#include "ui/form1.h"
#include "window_bench.h"

namespace {

using Texts = std::array<const char*, 3>;

constexpr int kSamples = 1000;

// A complete equation with two rational roots and an incomplete one (B = 0) with two roots.
constexpr std::array<Texts, 2> kEquations{Texts{"2", "3", "-5"}, Texts{"2", "0", "-8"}};

// Sends Enter to target and returns the seconds until the repaint, or a negative value.
double TimeEnterToPaint(QWidget* target, PaintWatch& watch) {
    return TimeToPaint(watch, [target] { QTest::keyClick(target, Qt::Key_Return); });
}

void ShowAndWait(QWidget& window) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        qFatal("the window was not exposed");
    }
}

template <class T>
T* Child(const QWidget& window, const QString& name) {
    T* found = window.findChild<T*>(name);
    if (found == nullptr) {
        qFatal("no control %s", qPrintable(name));
    }
    return found;
}

// What the solver answers for the equation; the window must show the same whatever it showed
// before.
std::optional<morvela::SolutionSheet> SolverSheet(const Texts& texts) {
    morvela::SolverState state;
    constexpr std::array kFields{morvela::Field::A, morvela::Field::B, morvela::Field::C};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        morvela::ApplyFieldText(state, kFields[i], texts[i]);
    }
    morvela::SolveOutcome outcome = morvela::SolveCommand(state, {texts[0], texts[1], texts[2]});
    if (!outcome.messages.empty() || !outcome.solved) {
        return std::nullopt;  // a message box would stop the benchmark
    }
    return std::move(outcome.solved->sheet);
}

struct MainWindow {
    morvela::ui::Form1 form;
    std::array<QLineEdit*, 3> fields{};
    std::vector<QWidget*> slots;
    std::array<morvela::SolutionSheet, 2> wanted;
    std::unique_ptr<PaintWatch> watch;
    std::string error;

    MainWindow() {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            fields[i] = Child<QLineEdit>(form, QStringLiteral("Text%1").arg(i + 1));
        }
        QSet<const QObject*> watched{&form};
        for (std::size_t i = 0; i < morvela::kSlotCount; ++i) {
            const std::string_view name = morvela::SlotName(static_cast<morvela::Slot>(i));
            slots.push_back(Child<QWidget>(form, QString::fromUtf8(name.data(), name.size())));
            watched.insert(slots.back());
        }
        for (std::size_t k = 0; k < kEquations.size(); ++k) {
            std::optional<morvela::SolutionSheet> sheet = SolverSheet(kEquations[k]);
            if (!sheet) {
                error = "an equation of the benchmark gives a message instead of a sheet";
                return;
            }
            wanted[k] = std::move(*sheet);
        }
        watch = std::make_unique<PaintWatch>(watched);
        ShowAndWait(form);
    }

    // The slots that do not show what the sheet says, by name; empty when all of them do.
    std::string Mismatch(const morvela::SolutionSheet& sheet) const {
        std::string wrong;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const morvela::Slot slot = static_cast<morvela::Slot>(i);
            const auto* label = qobject_cast<const QLabel*>(slots[i]);
            const bool captionWrong =
                !morvela::IsLineSlot(slot) &&
                (label == nullptr || label->text() != QString::fromStdString(sheet[slot].caption));
            if (captionWrong || slots[i]->isVisible() != sheet[slot].visible) {
                wrong +=
                    std::string(wrong.empty() ? "" : ", ") + std::string(morvela::SlotName(slot));
            }
        }
        return wrong;
    }
};

// The windows live from their benchmark's first repetition until main ends, before QApplication.
struct BareWindow;
std::unique_ptr<MainWindow> mainWindow;
std::unique_ptr<BareWindow> bareWindow;

void BM_WindowSolve(benchmark::State& st) {
    if (!mainWindow) {
        mainWindow = std::make_unique<MainWindow>();
    }
    MainWindow& window = *mainWindow;
    static std::size_t next = 0;
    if (!window.error.empty()) {
        st.SkipWithError(window.error.c_str());
        return;
    }
    const std::size_t k = next++ % kEquations.size();
    for (std::size_t i = 0; i < window.fields.size(); ++i) {
        window.fields[i]->setText(QString::fromLatin1(kEquations[k][i]));
    }
    for (auto _ : st) {
        const double seconds = TimeEnterToPaint(window.fields[2], *window.watch);
        if (seconds < 0) {
            st.SkipWithError("the window did not repaint after Enter");
            return;
        }
        st.SetIterationTime(seconds);
    }
    if (const std::string wrong = window.Mismatch(window.wanted[k]); !wrong.empty()) {
        static std::string message;
        message = "the window does not show the solver's sheet: " + wrong;
        st.SkipWithError(message.c_str());
    }
}
BENCHMARK(BM_WindowSolve)->UseManualTime()->Iterations(1)->Repetitions(kSamples);

// The yardstick: a bare window with a line edit and a label; Enter sets the label's text.
struct BareWindow {
    QWidget window;
    QLineEdit* field = new QLineEdit(&window);
    QLabel* label = new QLabel(&window);
    std::unique_ptr<PaintWatch> watch;
    // One caption for each equation, so that every Enter changes the label.
    const std::array<QString, 2> captions{QStringLiteral("2x² + 3x − 5 = 0"),
                                          QStringLiteral("2x² − 8 = 0")};
    std::size_t next = 0;

    BareWindow() {
        label->setGeometry(8, 40, 300, 20);
        QObject::connect(field, &QLineEdit::returnPressed, label,
                         [this] { label->setText(captions[next]); });
        watch = std::make_unique<PaintWatch>(QSet<const QObject*>{&window, label});
        ShowAndWait(window);
    }
};

void BM_BareWindowRepaint(benchmark::State& st) {
    if (!bareWindow) {
        bareWindow = std::make_unique<BareWindow>();
    }
    BareWindow& bare = *bareWindow;
    bare.next = (bare.next + 1) % bare.captions.size();
    for (auto _ : st) {
        const double seconds = TimeEnterToPaint(bare.field, *bare.watch);
        if (seconds < 0) {
            st.SkipWithError("the bare window did not repaint after Enter");
            return;
        }
        st.SetIterationTime(seconds);
    }
    if (bare.label->text() != bare.captions[bare.next]) {
        st.SkipWithError("the bare window's label did not change");
    }
}
BENCHMARK(BM_BareWindowRepaint)->UseManualTime()->Iterations(1)->Repetitions(kSamples);

}  // namespace

int main(int argc, char** argv) {
    return RunOffscreenBenchmarks(argc, argv, [] {
        mainWindow.reset();
        bareWindow.reset();
    });
}
