#!/usr/bin/env python3
"""Times the program's batch command line, `morvela --solve -`, on a file of generated equations.

Writes a file of EQUATIONS lines of the kinds pupils type (products, both sides, the standard
form, pasted forms with a Cyrillic х and a lost square, decimals, fractions, linear equations,
equations without x, other letters), checks once that the program solves every line of it, then
runs it RUNS times with its output to /dev/null, alternating with the same program's `--version`:
the start-up and exit that every batch pays whatever its length, so that the cost per equation is
the difference. Each run's processor time is measured (and its wall time beside it). Writes the
times to OUT.json for bench/report.py. Standard library only.

Then the baseline of the issue's goal: bench/sympy_roots.py, which finds the bare roots of the
first SYMPY_EQUATIONS lines with sympy (Debian's python3-sympy, run by /usr/bin/python3), timed
the same way against its own start-up (importing sympy).

usage: batch_probe.py MORVELA RUNS OUT.json [EQUATIONS]
"""

import json
import os
import random
import subprocess
import sys
import tempfile
import time

SEED = 20241203
# sympy takes milliseconds an equation: a few hundred give its rate.
SYMPY_EQUATIONS = 400
SYMPY_PYTHON = "/usr/bin/python3"
SYMPY_SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sympy_roots.py")


def number(rng, low=1, high=12):
    return rng.randint(low, high)


def signed(rng, value):
    return f"- {value}" if rng.random() < 0.5 else f"+ {value}"


# Each kind: a function of the random source that returns one line.
KINDS = [
    lambda r: f"(x − {number(r)})(x + {number(r)}) = {number(r, 0, 30)}",
    lambda r: f"{number(r, 1, 9)}x² {signed(r, number(r))}x {signed(r, number(r))} = 0",
    lambda r: f"x² − {number(r)}x = −{number(r, 1, 40)}",
    lambda r: f"{number(r, 2, 20)}x = {number(r, 1, 9)}x² − {number(r)}",
    lambda r: f"х2 – {number(r)} = {number(r)}x",
    lambda r: f"{number(r, 1, 5)}x² − {number(r)}x − {number(r)},{number(r, 1, 9)} = 0",
    lambda r: f"x²/{number(r, 2, 5)} - x/{number(r, 2, 5)} = 1/{number(r, 2, 9)}",
    lambda r: f"x(x − {number(r)}) = {number(r)}",
    lambda r: f"(2x + {number(r)})^2 = {number(r)}x",
    lambda r: f"{number(r)}(x - {number(r)}) = x + {number(r)}",
    lambda r: f"x + {number(r)} = x + {number(r)}",
    lambda r: f"t^2 - {number(r)}t + {number(r)} = 0",
    lambda r: f"y*y = {number(r)}",
]


def equations(count):
    rng = random.Random(SEED)
    return [rng.choice(KINDS)(rng) for _ in range(count)]


def timed(command, stdin_path):
    """The run's processor time (user and system) and its wall time, in milliseconds. The
    processor time is the figure: on a shared machine the wall time also counts the waits for a
    core that other programs hold."""
    with open(stdin_path, "rb") as stdin, open("/dev/null", "wb") as devnull:
        start = time.perf_counter_ns()
        process = subprocess.Popen(command, stdin=stdin, stdout=devnull)
        _, status, usage = os.wait4(process.pid, 0)
        wall = (time.perf_counter_ns() - start) / 1e6
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        raise SystemExit(f"{' '.join(command)} exited with {process.returncode}")
    return (usage.ru_utime + usage.ru_stime) * 1e3, wall


def main():
    if len(sys.argv) not in (4, 5):
        print(__doc__, file=sys.stderr)
        return 2
    program, runs, out = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    count = int(sys.argv[4]) if len(sys.argv) == 5 else 20000
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt", delete=False) as f:
        f.write("\n".join(equations(count)) + "\n")
        path = f.name
    try:
        return measure(program, runs, out, count, path)
    finally:
        os.unlink(path)


def measure(program, runs, out, count, path):
    # The figure is only worth something if every line was solved.
    with open(path, "rb") as stdin:
        check = subprocess.run([program, "--solve", "-"], stdin=stdin, capture_output=True)
    solved = sum(line.startswith("№ ") for line in check.stdout.decode("utf-8").splitlines())
    if check.returncode != 0 or solved != count:
        raise SystemExit(f"the batch solved {solved} of {count} lines (status {check.returncode})")

    times = {"batch_ms": [], "version_ms": [], "batch_wall_ms": [], "version_wall_ms": []}
    for _ in range(runs):
        for name, command in (("batch", [program, "--solve", "-"]), ("version", [program, "--version"])):
            cpu, wall = timed(command, path)
            times[f"{name}_ms"].append(cpu)
            times[f"{name}_wall_ms"].append(wall)
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt", delete=False) as f:
        with open(path, encoding="utf-8") as whole:
            f.write("".join(whole.readlines()[:SYMPY_EQUATIONS]))
        sympy_path = f.name
    try:
        for _ in range(runs):
            for name, command in (
                ("sympy", [SYMPY_PYTHON, SYMPY_SCRIPT]),
                ("sympy_import", [SYMPY_PYTHON, SYMPY_SCRIPT, "--import-only"]),
            ):
                cpu, _ = timed(command, sympy_path)
                times.setdefault(f"{name}_ms", []).append(cpu)
    finally:
        os.unlink(sympy_path)
    with open(out, "w", encoding="utf-8") as f:
        json.dump({"equations": count, "sympy_equations": SYMPY_EQUATIONS, **times}, f)
    return 0


if __name__ == "__main__":
    sys.exit(main())
