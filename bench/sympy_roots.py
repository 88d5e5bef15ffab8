#!/usr/bin/env python3
"""The bare roots of each equation on standard input, found by sympy: the baseline the batch
command line is measured against. Each line is translated from the pupil's forms to sympy's
syntax (the minus signs, the Cyrillic х, the lost square «х2», superscripts, the decimal comma,
implied products), then sympy.solve finds the roots of left − right; one line of roots is
printed per equation. With --import-only it imports sympy and exits: the start-up that every run
pays.

usage: sympy_roots.py [--import-only] < EQUATIONS
"""

import re
import sys

import sympy
from sympy.parsing.sympy_parser import (implicit_multiplication_application, parse_expr,
                                        standard_transformations)

TRANSFORMATIONS = standard_transformations + (implicit_multiplication_application,)
LETTERS = {name: sympy.Symbol(name) for name in "xty"}


def sympy_text(side):
    side = side.replace("х", "x").replace("−", "-").replace("–", "-")
    side = side.replace("²", "**2").replace("^", "**").replace("·", "*").replace("×", "*")
    side = re.sub(r"(\d),(\d)", r"\1.\2", side)
    return re.sub(r"x2(?!\d)", "x**2", side)


def roots(line):
    left, right = line.split("=")
    difference = parse_expr(sympy_text(left), LETTERS, transformations=TRANSFORMATIONS) - parse_expr(
        sympy_text(right), LETTERS, transformations=TRANSFORMATIONS
    )
    unknowns = sorted(difference.free_symbols, key=str) or [LETTERS["x"]]
    return sympy.solve(difference, unknowns[0])


def main():
    if sys.argv[1:] == ["--import-only"]:
        return 0
    out = []
    for line in sys.stdin.read().splitlines():
        if line.strip():
            out.append(str(roots(line)))
    sys.stdout.write("\n".join(out) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
