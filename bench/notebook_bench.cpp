// The notebook window's speed, in process on the offscreen platform:
//  - a keystroke in its equation line to the page repainted (the new solution composed, laid out
//    and drawn), one keystroke per repetition, alternately adding and taking away a digit so that
//    the page changes every time; its baseline is a bare window whose line edit sets a label;
//  - the window opened again after Escape, from the main window's shortcut to the page painted;
//    its baseline is a bare window shown again;
//  - the page with the graph laid out and drawn, beside the same page without it: what the graph
//    adds to each keystroke once the write-up ends with it;
//  - a keystroke in the «Проверить решение» editor holding a solution of thirty lines to its
//    marked page repainted (the whole solution checked again, laid out and drawn), a digit added
//    to and taken from its last line in turn; the baseline is the bare window's keystroke.
// After each repetition, outside the timing, the page must show the solution of what the line
// holds, so that a figure cannot come from a keystroke that did nothing.
#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "notebook/writeup_page.h"
#include "offscreen_benchmarks.h"
#include "solver/check/check.h"
#include "solver/writeup/render/plain_text.h"
#include "solver/writeup/typed_equation.h"
#include "ui/form1.h"
#include "window_bench.h"

namespace {

constexpr int kSamples = 1000;
constexpr int kReopenSamples = 200;

double Percentile95(const std::vector<double>& values) {
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    return sorted[static_cast<std::size_t>(0.95 * static_cast<double>(sorted.size() - 1))];
}

// The page's lines as a screen reader has them, against the solution of the line's text.
bool PageShows(QWidget* page, const QString& text) {
    const auto composed = morvela::writeup::ComposeTypedEquation(text.toStdString());
    const auto* typed = std::get_if<morvela::writeup::TypedSolution>(&composed);
    QAccessibleInterface* document = QAccessible::queryAccessibleInterface(page);
    if (typed == nullptr || document == nullptr ||
        document->childCount() != static_cast<int>(typed->solution.lines.size())) {
        return false;
    }
    for (int i = 0; i < document->childCount(); ++i) {
        const auto& line = typed->solution.lines[static_cast<std::size_t>(i)];
        if (line.role != morvela::writeup::LineRole::Graph &&
            document->child(i)->text(QAccessible::Name).toStdString() !=
                morvela::writeup::LinearText(line.runs, morvela::writeup::TextStyle::Spoken)) {
            return false;
        }
    }
    return true;
}

struct Notebook {
    morvela::ui::Form1 form;
    QWidget* window = nullptr;
    QLineEdit* line = nullptr;
    QWidget* page = nullptr;
    std::unique_ptr<PaintWatch> watch;
    std::string error;
    int digitAt = 0;  // where the digit typed and taken away stands

    Notebook() {
        form.show();
        if (!QTest::qWaitForWindowExposed(&form) || !WaitActive(&form)) {
            error = "the main window was not shown";
            return;
        }
        form.OpenTyped(QStringLiteral("x^2 - 5x + 6 = 0"));
        window = form.findChild<QWidget*>(QStringLiteral("NotebookWindow"));
        if (window == nullptr || !QTest::qWaitForWindowExposed(window) || !WaitActive(window)) {
            error = "the notebook window did not open";
            return;
        }
        line = window->findChild<QLineEdit*>(QStringLiteral("EquationLine"));
        page = window->findChild<QWidget*>(QStringLiteral("NotebookPage"));
        watch = std::make_unique<PaintWatch>(page);
        digitAt = static_cast<int>(line->text().indexOf(QStringLiteral(" = 0")));
    }
};

std::unique_ptr<Notebook> notebook;

struct BareWindow {
    QWidget window;
    QLineEdit* field = new QLineEdit(&window);
    QLabel* label = new QLabel(&window);
    std::unique_ptr<PaintWatch> watch;

    BareWindow() {
        field->setGeometry(8, 8, 300, 24);
        label->setGeometry(8, 40, 300, 20);
        QObject::connect(field, &QLineEdit::textEdited, label, &QLabel::setText);
        watch = std::make_unique<PaintWatch>(label);
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
        (void)WaitActive(&window);
    }
};

std::unique_ptr<BareWindow> bareWindow;

Notebook* TheNotebook(benchmark::State& st) {
    if (!notebook) {
        notebook = std::make_unique<Notebook>();
    }
    if (!notebook->error.empty()) {
        st.SkipWithError(notebook->error.c_str());
        return nullptr;
    }
    return notebook.get();
}

void BM_NotebookKeystroke(benchmark::State& st) {
    Notebook* nb = TheNotebook(st);
    if (nb == nullptr) {
        return;
    }
    static bool added = false;
    for (auto _ : st) {
        nb->line->setCursorPosition(nb->digitAt + (added ? 1 : 0));
        const Qt::Key key = added ? Qt::Key_Backspace : Qt::Key_1;
        const double seconds = TimeToPaint(*nb->watch, [&] { QTest::keyClick(nb->line, key); });
        if (seconds < 0) {
            st.SkipWithError("the page did not repaint after the keystroke");
            return;
        }
        st.SetIterationTime(seconds);
        added = !added;
    }
    if (!PageShows(nb->page, nb->line->text())) {
        st.SkipWithError("the page does not show the line's solution");
    }
}
BENCHMARK(BM_NotebookKeystroke)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(kSamples)
    ->ComputeStatistics("p95", Percentile95);

void BM_BareKeystroke(benchmark::State& st) {
    if (!bareWindow) {
        bareWindow = std::make_unique<BareWindow>();
    }
    static bool added = false;
    for (auto _ : st) {
        const Qt::Key key = added ? Qt::Key_Backspace : Qt::Key_1;
        const double seconds =
            TimeToPaint(*bareWindow->watch, [&] { QTest::keyClick(bareWindow->field, key); });
        if (seconds < 0) {
            st.SkipWithError("the bare window did not repaint after the keystroke");
            return;
        }
        st.SetIterationTime(seconds);
        added = !added;
    }
    if (bareWindow->label->text() != bareWindow->field->text()) {
        st.SkipWithError("the bare window's label does not follow its field");
    }
}
BENCHMARK(BM_BareKeystroke)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(kSamples)
    ->ComputeStatistics("p95", Percentile95);

void BM_NotebookReopen(benchmark::State& st) {
    Notebook* nb = TheNotebook(st);
    if (nb == nullptr) {
        return;
    }
    QWidget* field = nb->form.findChild<QWidget*>(QStringLiteral("Text3"));
    for (auto _ : st) {
        // Escape is the window's shortcut, which acts only in the active window; with the runs
        // interleaved, another benchmark's window may have been shown since the last repetition.
        if (!WaitActive(nb->window)) {
            st.SkipWithError("the notebook window could not be made active");
            return;
        }
        QTest::keyClick(nb->line, Qt::Key_Escape);
        if (nb->window->isVisible() || !WaitActive(&nb->form)) {
            st.SkipWithError("Escape did not close the notebook window");
            return;
        }
        const double seconds = TimeToPaint(
            *nb->watch, [&] { QTest::keyClick(field, Qt::Key_R, Qt::ControlModifier); });
        if (seconds < 0 || !nb->window->isVisible()) {
            st.SkipWithError("the notebook window did not open again");
            return;
        }
        st.SetIterationTime(seconds);
    }
    if (!PageShows(nb->page, nb->line->text())) {
        st.SkipWithError("the page does not show the line's solution");
    }
}
BENCHMARK(BM_NotebookReopen)->UseManualTime()->Iterations(1)->Repetitions(kReopenSamples);

void BM_BareReopen(benchmark::State& st) {
    if (!bareWindow) {
        bareWindow = std::make_unique<BareWindow>();
    }
    for (auto _ : st) {
        bareWindow->window.hide();
        QCoreApplication::processEvents();
        const double seconds = TimeToPaint(*bareWindow->watch, [&] { bareWindow->window.show(); });
        if (seconds < 0) {
            st.SkipWithError("the bare window did not paint when shown again");
            return;
        }
        st.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_BareReopen)->UseManualTime()->Iterations(1)->Repetitions(kReopenSamples);

// The page of x² − 5x + 6 = 0 as the window lays it out and draws it, with the graph's part after
// the answer (its lines and the graph) or without it; and with both of an inequality's pictures,
// the parabola with its solution along Ox and the interval method's number line.
enum class Pictures { None, Graph, Both };

morvela::writeup::WorkedSolution PageOf(Pictures pictures) {
    morvela::writeup::WriteupOptions options;
    options.graph = pictures != Pictures::None;
    auto composed = morvela::writeup::ComposeTypedEquation("x^2 - 5x + 6 = 0", options);
    auto solution = std::get<morvela::writeup::TypedSolution>(composed).solution;
    if (pictures == Pictures::Both) {
        for (auto& line : solution.lines) {
            if (line.graph) {
                line.graph->solution = {{{}, 2.0L, false, false}, {3.0L, {}, false, false}};
            }
        }
        using Point = morvela::graph::NumberLine::Point;
        morvela::writeup::Line line;
        line.role = morvela::writeup::LineRole::NumberLine;
        line.numberLine = morvela::graph::NumberLine{
            {Point{2, "2", false}, Point{3, "3", false}}, {1, -1, 1}, {true, false, true}};
        solution.lines.push_back(std::move(line));
    }
    return solution;
}

void BM_SheetDrawn(benchmark::State& st, Pictures pictures) {
    const auto solution = PageOf(pictures);
    const bool graphed = std::ranges::any_of(solution.lines, [](const auto& line) {
        return line.role == morvela::writeup::LineRole::Graph;
    });
    if (graphed != (pictures != Pictures::None)) {
        st.SkipWithError("the page is not the one named");
        return;
    }
    QImage probe(1, 1, QImage::Format_RGB32);
    probe.setDotsPerMeterX(3780);  // 96 dots per inch, as the screen's logical resolution
    probe.setDotsPerMeterY(3780);
    QImage image;
    for (auto _ : st) {
        const auto layout = morvela::ui::LayOutWorkedSheet(solution, &probe);
        if (image.size() != layout.sheet.size().toSize()) {
            image = QImage(layout.sheet.size().toSize(), QImage::Format_RGB32);
            image.setDotsPerMeterX(3780);
            image.setDotsPerMeterY(3780);
        }
        QPainter painter(&image);
        morvela::ui::PaintWorkedSheet(solution, layout, painter);
    }
}
BENCHMARK_CAPTURE(BM_SheetDrawn, with_graph, Pictures::Graph);
BENCHMARK_CAPTURE(BM_SheetDrawn, without_graph, Pictures::None);
BENCHMARK_CAPTURE(BM_SheetDrawn, with_both_pictures, Pictures::Both);

// Thirty lines: the task, then a quadratic solved in full, the same again by Vieta's theorem
// and by the root formula with D₁, each root put back in, and the answer; the last line ends
// in the digit the benchmark types.
constexpr std::string_view kThirtyLines =
    "x² − 8x + 12 = 0\n"
    "a = 1, b = −8, c = 12\n"
    "D = b² − 4ac = (−8)² − 4 · 1 · 12 = 64 − 48 = 16\n"
    "D > 0, значит, уравнение имеет два корня.\n"
    "x₁ = (8 − 4)/(2 · 1) = 4/2 = 2\n"
    "x₂ = (8 + 4)/(2 · 1) = 12/2 = 6\n"
    "x₁ + x₂ = 8, x₁ · x₂ = 12\n"
    "k = b/2 = −4\n"
    "D₁ = k² − ac = 16 − 12 = 4\n"
    "x₁,₂ = (4 ± 2)/1\n"
    "При x = 2: 2² − 8 · 2 + 12 = 0\n"
    "При x = 6: 6² − 8 · 6 + 12 = 0\n"
    "(x − 4)² = 16 − 12 = 4\n"
    "x − 4 = ±2\n"
    "x = 2 или x = 6\n"
    "x² − 8x = −12\n"
    "x² − 8x + 16 = 4\n"
    "(x − 4)² − 4 = 0\n"
    "(x − 4 − 2)(x − 4 + 2) = 0\n"
    "(x − 6)(x − 2) = 0\n"
    "x − 6 = 0 или x − 2 = 0\n"
    "x₁ = 2\n"
    "x₂ = 6\n"
    "Проверка:\n"
    "2 · 6 = 12\n"
    "2 + 6 = 8\n"
    "Корни найдены верно.\n"
    "Ответ: x₁ = 2; x₂ = 6\n"
    "Оба корня целые.\n"
    "Итог: 2 и 6";

struct CheckingNotebook {
    QPlainTextEdit* editor = nullptr;
    std::unique_ptr<PaintWatch> watch;
    std::string error;
};

// Made on first use and destroyed with the application's windows, before the application: its
// watch takes itself off the application when it goes.
std::unique_ptr<CheckingNotebook> checkingNotebook;

CheckingNotebook* TheCheckingNotebook(benchmark::State& st) {
    if (!checkingNotebook) {
        checkingNotebook = std::make_unique<CheckingNotebook>();
        Notebook* nb = TheNotebook(st);
        if (nb == nullptr) {
            return nullptr;
        }
        auto* mode = nb->window->findChild<QAction*>(QStringLiteral("CheckSolution"));
        if (mode == nullptr) {
            checkingNotebook->error = "the notebook has no checking mode";
        } else {
            mode->trigger();
            checkingNotebook->editor =
                nb->window->findChild<QPlainTextEdit*>(QStringLiteral("CheckEditor"));
        }
        if (checkingNotebook->editor == nullptr) {
            checkingNotebook->error = "the checking editor did not open";
        } else {
            checkingNotebook->editor->setPlainText(QString::fromUtf8(
                kThirtyLines.data(), static_cast<qsizetype>(kThirtyLines.size())));
            checkingNotebook->editor->moveCursor(QTextCursor::End);
            checkingNotebook->watch = std::make_unique<PaintWatch>(nb->page);
        }
    }
    if (!checkingNotebook->error.empty()) {
        st.SkipWithError(checkingNotebook->error.c_str());
        return nullptr;
    }
    return checkingNotebook.get();
}

// The page's last line as a screen reader has it ends with the verdict of the editor's text.
bool PageShowsTheCheck(QWidget* page, const QString& text) {
    const auto result = morvela::check::CheckSolution(text.toStdString());
    QAccessibleInterface* document = QAccessible::queryAccessibleInterface(page);
    if (!result.report || document == nullptr || document->childCount() == 0) {
        return false;
    }
    const QString last = document->child(document->childCount() - 1)->text(QAccessible::Name);
    return last.endsWith(QString::fromStdString(result.report->verdictText));
}

void BM_CheckingKeystroke(benchmark::State& st) {
    CheckingNotebook* checking = TheCheckingNotebook(st);
    if (checking == nullptr) {
        return;
    }
    static bool added = false;
    for (auto _ : st) {
        const Qt::Key key = added ? Qt::Key_Backspace : Qt::Key_1;
        const double seconds =
            TimeToPaint(*checking->watch, [&] { QTest::keyClick(checking->editor, key); });
        if (seconds < 0) {
            st.SkipWithError("the page did not repaint after the keystroke");
            return;
        }
        st.SetIterationTime(seconds);
        added = !added;
    }
    if (!PageShowsTheCheck(notebook->page, checking->editor->toPlainText())) {
        st.SkipWithError("the page does not show the check of the editor's text");
    }
}
// Last: it leaves the notebook in its checking mode.
BENCHMARK(BM_CheckingKeystroke)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(kSamples / 4)
    ->ComputeStatistics("p95", Percentile95);

}  // namespace

int main(int argc, char** argv) {
    return RunOffscreenBenchmarks(argc, argv, [] {
        checkingNotebook.reset();
        notebook.reset();
        bareWindow.reset();
    });
}
