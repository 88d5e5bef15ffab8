#!/usr/bin/env python3
"""Prints every benchmark figure beside its baseline, as a ratio, and against its goal.

Reads what scripts/bench left in one results folder: Google Benchmark's JSON files (one per
benchmark executable, run with repetitions), startup.json from bench/startup_probe and batch.json
from bench/batch_probe.py. A figure
whose benchmark is not in the results is listed as not measured, so the table always shows what
is still missing. Standard library only.

To add a figure, add one entry to BENCH_FIGURES or STARTUP_FIGURES. The batch command line
(batch.json from bench/batch_probe.py) has a table of its own.
"""

import json
import pathlib
import platform
import statistics
import sys
from dataclasses import dataclass
from typing import Callable, Optional


@dataclass
class Goal:
    text: str
    met: Callable[[float, float], bool]  # (median, ratio to baseline) -> met?


@dataclass
class BenchFigure:
    """A Google Benchmark run (by run_name) beside a baseline benchmark from the same process."""

    label: str
    bench: str
    baseline: Optional[str]
    baseline_label: str
    goal: Optional[Goal] = None
    field: str = "cpu_time"  # manual-time benchmarks (the window) use "real_time"
    statistic: str = "median"  # or another aggregate the benchmark computes ("p95")


@dataclass
class StartupFigure:
    """A measure of bench/startup_probe: the program against the baseline program."""

    label: str
    key: str  # field of startup.json
    unit: str
    program: str
    baseline: str
    goal: Optional[Goal] = None


PER_SECOND = 1e9
WITHIN_10_PERCENT = Goal("within 10% of the baseline", lambda median, ratio: ratio <= 1.10)

BENCH_FIGURES = [
    BenchFigure(
        "Solve, complete equation 1, 1, -1",
        "BM_Solve/complete",
        "BM_ToChars/complete",
        "std::to_chars of its 13 numbers",
        Goal(">= 1,000,000 solves/s on one core", lambda median, ratio: median <= 1000.0),
    ),
    BenchFigure(
        "Solve, incomplete equation 2, 0, -8",
        "BM_Solve/incomplete",
        "BM_ToChars/incomplete",
        "std::to_chars of its 6 numbers",
    ),
    BenchFigure(
        "Solve, rejected input 1, 2, 1/0",
        "BM_Solve/rejected",
        "BM_FromChars/rejected",
        "std::from_chars of its 4 decimals",
    ),
    BenchFigure(
        "Factorization line of 1, 1, -1",
        "BM_Factorization/complete",
        "BM_ToChars/complete_factors",
        "std::to_chars of its 3 numbers",
    ),
    # Worked out again on every keystroke in the notebook window, before the page and the graph
    # are repainted within one 60 Hz frame.
    BenchFigure(
        "Graph view of 3x² - 2x - 4",
        "BM_GraphView/complete",
        "BM_GraphBaseline/complete",
        "its curve's points evaluated, its labels' numbers through std::to_chars",
        Goal("under 100 us, a small share of a 16 ms frame", lambda median, ratio: median < 1e5),
    ),
    BenchFigure(
        "Graph view of x⁴ - 5x² + 4",
        "BM_GraphView/biquadratic",
        "BM_GraphBaseline/biquadratic",
        "its curve's points evaluated, its labels' numbers through std::to_chars",
        Goal("under 100 us, a small share of a 16 ms frame", lambda median, ratio: median < 1e5),
    ),
    BenchFigure(
        "Graph view of x² - 5x + 6 > 0, its solution on Ox",
        "BM_GraphView/inequality",
        "BM_GraphBaseline/inequality",
        "its curve's points evaluated, its labels' numbers through std::to_chars",
        Goal("under 100 us, a small share of a 16 ms frame", lambda median, ratio: median < 1e5),
    ),
    BenchFigure(
        "Read «(x − 1)(x + 3) = 12»",
        "BM_ReadEquation/product",
        "BM_PlainSolve/product",
        "the plain solve of 1, 2, -15",
        Goal("under 5 us", lambda median, ratio: median < 5e3),
    ),
    BenchFigure(
        "Read «3x² − 2x − 4 = 0»",
        "BM_ReadEquation/standard",
        "BM_PlainSolve/standard",
        "the plain solve of 3, -2, -4",
        Goal("under 5 us", lambda median, ratio: median < 5e3),
    ),
    # The whole default write-up of a typed equation (the model solution and the graph's lines),
    # redone by the notebook window on every keystroke.
    BenchFigure(
        "Whole default write-up of «(x − 1)(x + 3) = 12»",
        "BM_TypedWriteup/product",
        "BM_PlainSolve/product",
        "the plain solve of 1, 2, -15",
        Goal("under 50 us", lambda median, ratio: median < 50e3),
    ),
    BenchFigure(
        "Whole default write-up of «3x² − 2x − 4 = 0»",
        "BM_TypedWriteup/standard",
        "BM_PlainSolve/standard",
        "the plain solve of 3, -2, -4",
        Goal("under 50 us", lambda median, ratio: median < 50e3),
    ),
    # Equations that reduce to quadratics, beside the typed quadratic with the same roots.
    BenchFigure(
        "Whole write-up of «2/(x − 3) + 1/x = 1»",
        "BM_ReducibleWriteup/fractional",
        "BM_ReducibleWriteup/quadratic",
        "the write-up of x² − 6x + 3 = 0",
        Goal("under 200 us", lambda median, ratio: median < 200e3),
    ),
    BenchFigure(
        "Whole write-up of «(x² − 2x)² − 2(x² − 2x) − 3 = 0»",
        "BM_ReducibleWriteup/substitution",
        "BM_ReducibleWriteup/quadratic",
        "the write-up of x² − 6x + 3 = 0",
        Goal("under 200 us", lambda median, ratio: median < 200e3),
    ),
    # Systems of two equations, beside the typed quadratic the first of them comes to.
    BenchFigure(
        "Whole write-up of «x + y = 5; xy = 6» (substitution)",
        "BM_SystemWriteup/substitution",
        "BM_SystemWriteup/quadratic",
        "the write-up of x² − 5x + 6 = 0",
        Goal("under 200 us", lambda median, ratio: median < 200e3),
    ),
    BenchFigure(
        "Whole write-up of «x² + y² = 25; x² − y² = 7» (addition)",
        "BM_SystemWriteup/addition",
        "BM_SystemWriteup/quadratic",
        "the write-up of x² − 5x + 6 = 0",
        Goal("under 200 us", lambda median, ratio: median < 200e3),
    ),
    BenchFigure(
        "Whole write-up of «x² + y² = 10; xy = 3» (new unknowns)",
        "BM_SystemWriteup/symmetric",
        "BM_SystemWriteup/quadratic",
        "the write-up of x² − 5x + 6 = 0",
        Goal("under 200 us", lambda median, ratio: median < 200e3),
    ),
    # A pupil's solution of twenty lines checked line by line, beside the write-up of its task.
    BenchFigure(
        "Check of a twenty-line solution of «x⁴ − 13x² + 36 = 0»",
        "BM_CheckSolution/twenty_lines",
        "BM_CheckSolution/writeup_of_the_task",
        "the program's own write-up of the task",
        Goal("under 5 ms", lambda median, ratio: median < 5e6),
    ),
    # The whole write-up of a typed inequality, redone by a window on every keystroke.
    BenchFigure(
        "Whole write-up of «x² − 5x + 6 > 0»",
        "BM_InequalityWriteup/parabola",
        "BM_PlainSolve/parabola",
        "the plain solve of 1, -5, 6",
        Goal("under 100 us", lambda median, ratio: median < 100e3),
    ),
    # A worksheet's text form: every task built backwards, solved by the write-up and keyed.
    BenchFigure(
        "Worksheet as text, 4 variants of 8 tasks",
        "BM_WorksheetText/four_by_eight",
        "BM_TasksWrittenUp/four_by_eight",
        "the plain write-up of the same 32 tasks",
        Goal("under 50 ms", lambda median, ratio: median < 50e6),
    ),
    # Thirty variants of ten tasks with their solutions, drawn as a PDF.
    BenchFigure(
        "Worksheet as PDF, 30 variants of 10 tasks with solutions",
        "BM_WorksheetPdf/thirty_by_ten",
        "BM_WorksheetText/thirty_by_ten",
        "the same sheet as text",
        Goal("under 2 s", lambda median, ratio: median < 2e9),
    ),
    # The main window's copy: the model solution of its fields, without the graph, composed
    # when the pupil copies or prints.
    BenchFigure(
        "Main window's copy of 3, −2, −4",
        "BM_Compose/complete",
        "BM_PlainSolve/complete",
        "the plain solve of 3, -2, -4",
        Goal("under 50 us", lambda median, ratio: median < 50e3),
    ),
    BenchFigure(
        "Main window's copy of 1, 2, −15",
        "BM_Compose/reduced",
        "BM_PlainSolve/reduced",
        "the plain solve of 1, 2, -15",
        Goal("under 50 us", lambda median, ratio: median < 50e3),
    ),
    # The slowest write-up found: three 1,000-digit coefficients, at the exact arithmetic's cap.
    BenchFigure(
        "Write-up at the 1,000-digit cap, every part",
        "BM_ComposeAtCap",
        None,
        "",
        Goal("under 50 ms", lambda median, ratio: median < 50e6),
    ),
    # The slowest 1,000-character texts found; the bounds must keep them from being slow.
    BenchFigure(
        "Read, worst found: powers of long fractions",
        "BM_ReadWorst/fraction_powers",
        None,
        "",
        Goal("under 20 ms", lambda median, ratio: median < 20e6),
    ),
    BenchFigure(
        "Read, worst found: long fractions in brackets to the 8th",
        "BM_ReadWorst/fraction_binomials",
        None,
        "",
        Goal("under 20 ms", lambda median, ratio: median < 20e6),
    ),
    BenchFigure(
        "Read, worst found: brackets to the 8th, cancelling",
        "BM_ReadWorst/bracket_powers",
        None,
        "",
        Goal("under 20 ms", lambda median, ratio: median < 20e6),
    ),
    # The solve in the window: Enter in Text3 to the sheet applied and repainted, one solve per
    # repetition (Iterations(1), Repetitions(1000), manual time), alternating a complete and an
    # incomplete equation; the baseline's Enter only changes the text of one label.
    BenchFigure(
        "Solve in the window, Enter to repaint",
        "BM_WindowSolve",
        "BM_BareWindowRepaint",
        "a bare window whose Enter sets one label",
        Goal("under 1 ms", lambda median, ratio: median < 1e6),
        field="real_time",
    ),
    # The notebook window: a keystroke in its equation line to the page repainted, one keystroke
    # per repetition (manual time), adding and taking away a digit; the baseline's keystroke only
    # sets one label. The 95th percentile is computed by the benchmark over the repetitions.
    BenchFigure(
        "Notebook: keystroke to page repainted",
        "BM_NotebookKeystroke",
        "BM_BareKeystroke",
        "a bare window whose line edit sets one label",
        Goal("median under 16 ms, one 60 Hz frame", lambda median, ratio: median < 16e6),
        field="real_time",
    ),
    BenchFigure(
        "Notebook: keystroke to page repainted, 95th percentile",
        "BM_NotebookKeystroke",
        "BM_BareKeystroke",
        "the same bare window's 95th percentile",
        Goal("under 33 ms", lambda median, ratio: median < 33e6),
        field="real_time",
        statistic="p95",
    ),
    BenchFigure(
        "Notebook, «Проверить решение»: keystroke in a 30-line solution to its marks repainted",
        "BM_CheckingKeystroke",
        "BM_BareKeystroke",
        "a bare window whose line edit sets one label",
        Goal("median under 16 ms, one 60 Hz frame", lambda median, ratio: median < 16e6),
        field="real_time",
    ),
    BenchFigure(
        "Notebook: opened again, shortcut to page painted",
        "BM_NotebookReopen",
        "BM_BareReopen",
        "a bare window shown again",
        Goal("under 20 ms", lambda median, ratio: median < 20e6),
        field="real_time",
    ),
    # What the graph adds to every keystroke: the page of x² − 5x + 6 = 0 laid out and drawn with
    # the graph's part after the answer (its lines and the graph), beside the same page without it.
    BenchFigure(
        "Page of x² - 5x + 6 = 0 with its graph, laid out and drawn",
        "BM_SheetDrawn/with_graph",
        "BM_SheetDrawn/without_graph",
        "the same page without the graph",
    ),
    # An inequality's page with both pictures: the parabola with its solution along Ox and the
    # interval method's number line, within the keystroke's budget.
    BenchFigure(
        "Page of x² - 5x + 6 with the parabola and the number line, laid out and drawn",
        "BM_SheetDrawn/with_both_pictures",
        "BM_SheetDrawn/without_graph",
        "the same page without pictures",
        Goal("under 16 ms, the notebook's keystroke budget", lambda median, ratio: median < 16e6),
    ),
]

STARTUP_FIGURES = [
    StartupFigure(
        "Start-up to the first paint of Form1",
        "first_paint_ms",
        "ms",
        "morvela",
        "baseline",
        WITHIN_10_PERCENT,
    ),
    StartupFigure(
        "Peak resident memory", "peak_rss_kb", "KiB", "morvela", "baseline", WITHIN_10_PERCENT
    ),
]

# The batch command line (bench/batch_probe.py): `morvela --solve -` on a file of generated
# equations, output to /dev/null, against the same program's `--version`, which pays the same
# start-up and exit; the rate counts the whole run's processor time, start-up included.
BATCH_GOAL_PER_SECOND = 20000
# Against sympy finding the bare roots of the same equations, per equation beyond start-up.
SYMPY_GOAL_RATIO = 50

TIME_UNITS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def figure_name(run_name: str) -> str:
    """The run name without what Google Benchmark appends for settings made in the code:
    BM_WindowSolve/iterations:1/repeats:1000/manual_time is BM_WindowSolve."""
    time_kinds = ("manual_time", "real_time", "process_time")
    parts = [p for p in run_name.split("/") if ":" not in p and p not in time_kinds]
    return "/".join(parts)


def load_results(folder: pathlib.Path):
    """One (medians, errors) per benchmark executable, where a figure and its baseline are looked
    up together: run_name -> {aggregate name -> {field -> value in ns}, "reps": n} and
    run_name -> error."""
    results = []
    context = None
    for path in sorted(folder.glob("*_bench.json")):
        data = json.loads(path.read_text())
        context = context or data.get("context")
        rows = {}
        errors = {}
        for row in data["benchmarks"]:
            name = figure_name(row.get("run_name", row["name"]))
            if row.get("error_occurred"):
                errors[name] = row.get("error_message", "failed")
                continue
            if row.get("run_type") != "aggregate":
                continue
            scale = TIME_UNITS[row.get("time_unit", "ns")]
            entry = rows.setdefault(name, {"reps": row.get("repetitions", 0)})
            if row.get("aggregate_unit", "time") == "time":
                entry[row["aggregate_name"]] = {
                    "real_time": row["real_time"] * scale,
                    "cpu_time": row["cpu_time"] * scale,
                }
            else:  # the coefficient of variation is a percentage, not a time
                entry[row["aggregate_name"]] = {
                    "real_time": row["real_time"],
                    "cpu_time": row["cpu_time"],
                }
        results.append(({name: e for name, e in rows.items() if "median" in e}, errors))
    return results, context


def format_ns(ns: float) -> str:
    if ns >= 1e6:
        return f"{ns / 1e6:.3g} ms"
    if ns >= 1e3:
        return f"{ns / 1e3:.3g} us"
    return f"{ns:.4g} ns"


def verdict(goal: Optional[Goal], median: float, ratio: float) -> str:
    if goal is None:
        return ""
    return f"{goal.text}: {'met' if goal.met(median, ratio) else 'MISSED'}"


def bench_rows(results):
    rows = []
    for f in BENCH_FIGURES:
        # The baseline comes from the executable the figure was measured in.
        medians, errors = next(
            (r for r in results if f.bench in r[0] or f.bench in r[1]), ({}, {})
        )
        entry = medians.get(f.bench)
        failed = errors.get(f.bench) or errors.get(f.baseline)
        if failed:
            rows.append([f.label, f"FAILED: {failed}", "", "", ""])
            continue
        if entry is None:
            rows.append([f.label, "not measured (benchmark not built)", "", "", ""])
            continue
        median = entry[f.statistic][f.field]
        spread = entry.get("cv", {}).get(f.field)
        value = format_ns(median)
        if f.field == "cpu_time" and median > 0:
            value += f"  ({PER_SECOND / median:,.0f}/s)"
        if spread is not None:
            value += f"  cv {spread * 100:.1f}%"
        value += f"  n={entry['reps']}"
        base = medians.get(f.baseline) if f.baseline else None
        if base is None:
            rows.append([f.label, value, "no baseline", "", verdict(f.goal, median, 0.0)])
            continue
        base_median = base[f.statistic][f.field]
        ratio = median / base_median
        rows.append(
            [
                f.label,
                value,
                f"{format_ns(base_median)}  {f.baseline_label}",
                f"{ratio:.2f}x",
                verdict(f.goal, median, ratio),
            ]
        )
    return rows


def spread(values) -> str:
    """The middle half of the runs, which start-up times need beside their median."""
    if len(values) < 4:
        return f"n={len(values)}"
    low, _, high = statistics.quantiles(values, n=4)
    return f"(middle half {low:,.1f}-{high:,.1f})  n={len(values)}"


def startup_rows(startup):
    rows = []
    programs = {p["name"]: p for p in startup.get("programs", [])} if startup else {}
    for f in STARTUP_FIGURES:
        base = programs.get(f.baseline)
        prog = programs.get(f.program)
        base_median = statistics.median(base[f.key]) if base else None
        base_text = (
            f"{base_median:,.1f} {f.unit}  {spread(base[f.key])}  bare window, one label"
            if base
            else ""
        )
        if prog is None:
            rows.append([f.label, f"not measured ({f.program} not in the probe)", base_text, "", ""])
            continue
        median = statistics.median(prog[f.key])
        ratio = median / base_median if base_median else float("nan")
        rows.append(
            [
                f.label,
                f"{median:,.1f} {f.unit}  {spread(prog[f.key])}",
                base_text,
                f"{ratio:.2f}x",
                verdict(f.goal, median, ratio),
            ]
        )
    return rows


def sympy_rows(batch, per_equation):
    if "sympy_ms" not in batch:
        return []
    count = batch["sympy_equations"]
    runs = statistics.median(batch["sympy_ms"])
    start = statistics.median(batch["sympy_import_ms"])
    sympy_each = (runs - start) / count * 1e3
    ratio = sympy_each / per_equation
    met = "met" if ratio >= SYMPY_GOAL_RATIO else "MISSED"
    return [
        [
            f"  sympy's bare roots of the first {count} of them, processor time",
            f"{runs:,.1f} ms  {spread(batch['sympy_ms'])}  ({sympy_each:,.0f} us each beyond "
            "start-up)",
            f"{start:,.1f} ms  {spread(batch['sympy_import_ms'])}  importing sympy",
            f"{ratio:,.0f}x slower than the batch",
            f"batch >= {SYMPY_GOAL_RATIO}x sympy's rate: {met}",
        ]
    ]


def batch_rows(batch):
    if not batch:
        return [["Batch --solve -", "not measured (no batch.json)", "", "", ""]]
    count = batch["equations"]
    runs = statistics.median(batch["batch_ms"])
    start = statistics.median(batch["version_ms"])
    rate = count / (runs / 1e3)
    per_equation = (runs - start) / count * 1e3
    met = "met" if rate >= BATCH_GOAL_PER_SECOND else "MISSED"
    wall = statistics.median(batch["batch_wall_ms"])
    start_wall = statistics.median(batch["version_wall_ms"])
    return [
        [
            f"Batch --solve - of {count:,} equations to /dev/null, processor time",
            f"{runs:,.1f} ms  {spread(batch['batch_ms'])}  ({rate:,.0f} equations/s, "
            f"{per_equation:.1f} us each beyond start-up)",
            f"{start:,.1f} ms  {spread(batch['version_ms'])}  the same program's --version",
            f"{runs / start:.1f}x",
            f">= {BATCH_GOAL_PER_SECOND:,} equations/s: {met}",
        ],
        *sympy_rows(batch, per_equation),
        [
            "  the same runs, wall time",
            f"{wall:,.1f} ms  {spread(batch['batch_wall_ms'])}  "
            f"({count / (wall / 1e3):,.0f} equations/s)",
            f"{start_wall:,.1f} ms  {spread(batch['version_wall_ms'])}",
            f"{wall / start_wall:.1f}x",
            "",
        ],
    ]


def first_open_rows(folder: pathlib.Path):
    """The notebook window's first opening in a run against a bare second window's."""
    path = folder / "first_open.txt"
    if not path.exists():
        return [["Notebook: first opening, module loaded", "not measured", "", "", ""]]
    times = {}
    for line in path.read_text().split("\n"):
        if line.strip():
            mode, ms = line.split()
            times.setdefault(mode, []).append(float(ms))
    median = statistics.median(times["notebook"])
    base = statistics.median(times["bare"])
    goal = Goal("under 100 ms", lambda m, r: m < 100)
    return [
        [
            "Notebook: first opening, module loaded",
            f"{median:,.1f} ms  {spread(times['notebook'])}",
            f"{base:,.1f} ms  {spread(times['bare'])}  a bare second window",
            f"{median / base:.2f}x",
            verdict(goal, median, median / base),
        ]
    ]


def print_table(title, rows):
    header = ["figure", "median", "baseline (same run)", "ratio", "goal"]
    widths = [max(len(r[i]) for r in rows + [header]) for i in range(len(header))]
    print(title)
    for r in [header] + rows:
        print("  " + "  |  ".join(c.ljust(w) for c, w in zip(r, widths)).rstrip())
    print()


def machine_line(context) -> str:
    model = ""
    try:
        for line in pathlib.Path("/proc/cpuinfo").read_text().splitlines():
            if line.startswith("model name"):
                model = line.split(":", 1)[1].strip()
                break
    except OSError:
        pass
    parts = [model or platform.processor() or platform.machine()]
    if context:
        parts.append(f"{context.get('num_cpus')} cores at {context.get('mhz_per_cpu')} MHz")
    parts.append(f"{platform.system()} {platform.release()}")
    return ", ".join(p for p in parts if p)


def main() -> int:
    if len(sys.argv) != 2:
        print(f"usage: {sys.argv[0]} RESULTS_FOLDER", file=sys.stderr)
        return 2
    folder = pathlib.Path(sys.argv[1])
    results, context = load_results(folder)
    startup_path = folder / "startup.json"
    startup = json.loads(startup_path.read_text()) if startup_path.exists() else None

    date = context.get("date", "") if context else ""
    print(f"Morvela benchmarks, {date}")
    print(f"Machine: {machine_line(context)}")
    print("Medians over n repetitions, interleaved in random order, one thread;")
    print("ratio = figure / baseline; cv = coefficient of variation over the repetitions")
    print()
    print_table("Solver and window", bench_rows(results))
    if startup:
        runs = len(startup["programs"][0]["first_paint_ms"])
        print(f"Start-up: {runs} runs per program, alternating, offscreen platform")
    print_table("Start-up and memory", startup_rows(startup))
    batch_path = folder / "batch.json"
    batch = json.loads(batch_path.read_text()) if batch_path.exists() else None
    if batch:
        runs = len(batch["batch_ms"])
        print(f"Batch command line: {runs} runs each, alternating, pinned to one core")
    print_table("Command line", batch_rows(batch))
    print_table("Notebook window, first opening in a run", first_open_rows(folder))
    return 1 if any(errors for _, errors in results) else 0


if __name__ == "__main__":
    sys.exit(main())
