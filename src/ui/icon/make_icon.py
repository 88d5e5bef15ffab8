#!/usr/bin/env python3
"""Draws the program's 32 x 32 icon: a parabola on a sheet of squared exercise-book paper.

Writes morvela.png (the window icon, built into the Qt resources), morvela.ico (the same PNG
wrapped as a Windows icon for the executable) and morvela.svg (the same drawing as vectors, for the
desktop's scalable icon theme). Standard library only; run it again after a change and commit all
three files.
"""
import pathlib
import struct
import zlib

SIZE = 32
PAPER = (255, 255, 255, 255)
GRID = (170, 200, 235, 255)
MARGIN = (230, 80, 80, 255)
AXIS = (110, 110, 110, 255)
CURVE = (0, 0, 160, 255)
EDGE = (90, 90, 90, 255)

GRID_STEP = 4       # a grid line on every fourth column and row, the last pixel of each square
MARGIN_COLUMN = 27
AXIS_ROW = 23       # x axis, from column 1 to 26
AXIS_COLUMN = 13    # y axis, from row 2 to 30
CURVE_FROM, CURVE_TO = 2.0, 25.0


def parabola(x):
    """Row of the curve at column x (screen rows grow downwards)."""
    return 28.0 - 0.19 * (x - 13.5) ** 2


def draw():
    px = [[PAPER] * SIZE for _ in range(SIZE)]
    for y in range(SIZE):
        for x in range(SIZE):
            if x % GRID_STEP == GRID_STEP - 1 or y % GRID_STEP == GRID_STEP - 1:
                px[y][x] = GRID
    for y in range(SIZE):
        px[y][MARGIN_COLUMN] = MARGIN  # the red margin of an exercise book
    for x in range(1, MARGIN_COLUMN):
        px[AXIS_ROW][x] = AXIS
    for y in range(2, SIZE - 1):
        px[y][AXIS_COLUMN] = AXIS
    # A parabola opening upwards with its vertex below the x axis: two roots, as in the examples.
    points = []
    steps = 400
    for i in range(steps + 1):
        x = CURVE_FROM + (CURVE_TO - CURVE_FROM) * i / steps
        points.append((x, parabola(x)))
    for x, y in points:
        for dx in (0, 1):
            ix, iy = int(round(x)) + dx - 1, int(round(y))
            if 1 <= ix < SIZE - 1 and 1 <= iy < SIZE - 1:
                px[iy][ix] = CURVE
    for i in range(SIZE):
        px[0][i] = px[SIZE - 1][i] = px[i][0] = px[i][SIZE - 1] = EDGE
    return px


def png_bytes(px):
    raw = b"".join(b"\x00" + b"".join(bytes(p) for p in row) for row in px)

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def ico_bytes(png):
    header = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 32, len(png), 6 + 16)
    return header + entry + png


def svg_colour(rgba):
    return "#%02x%02x%02x" % rgba[:3]


def svg_text():
    """The drawing of draw() in a 32 x 32 user space: pixel (x, y) is the unit square at (x, y)."""
    def column(x, top, bottom, colour):
        return (f'  <rect x="{x}" y="{top}" width="1" height="{bottom - top}" '
                f'fill="{svg_colour(colour)}"/>')

    def row(y, left, right, colour):
        return (f'  <rect x="{left}" y="{y}" width="{right - left}" height="1" '
                f'fill="{svg_colour(colour)}"/>')

    grid = range(GRID_STEP - 1, SIZE, GRID_STEP)
    # A quadratic Bezier curve is exactly a parabola: its control point is where the tangents at
    # the two ends meet. The bitmap's curve is two pixels wide, centred on the column and in the
    # middle of the row, and stays inside the border.
    x0, x1 = CURVE_FROM, CURVE_TO
    slope = (parabola(x0 + 1e-3) - parabola(x0 - 1e-3)) / 2e-3
    xm = (x0 + x1) / 2
    ym = parabola(x0) + slope * (xm - x0)
    y0, y1 = parabola(x0) + 0.5, parabola(x1) + 0.5
    ym += 0.5
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
        f'viewBox="0 0 {SIZE} {SIZE}">',
        "  <title>Morvela</title>",
        '  <clipPath id="inside"><rect x="1" y="1" width="30" height="30"/></clipPath>',
        f'  <rect width="{SIZE}" height="{SIZE}" fill="{svg_colour(PAPER)}"/>',
        *(column(x, 0, SIZE, GRID) for x in grid),
        *(row(y, 0, SIZE, GRID) for y in grid),
        column(MARGIN_COLUMN, 0, SIZE, MARGIN),
        row(AXIS_ROW, 1, MARGIN_COLUMN, AXIS),
        column(AXIS_COLUMN, 2, SIZE - 1, AXIS),
        f'  <path d="M {x0:g} {y0:.4f} Q {xm:g} {ym:.4f} {x1:g} {y1:.4f}" fill="none" '
        f'stroke="{svg_colour(CURVE)}" stroke-width="2" clip-path="url(#inside)"/>',
        f'  <rect x="0.5" y="0.5" width="{SIZE - 1}" height="{SIZE - 1}" fill="none" '
        f'stroke="{svg_colour(EDGE)}" stroke-width="1"/>',
        "</svg>",
    ]
    return "\n".join(lines) + "\n"


def main():
    here = pathlib.Path(__file__).resolve().parent
    png = png_bytes(draw())
    (here / "morvela.png").write_bytes(png)
    (here / "morvela.ico").write_bytes(ico_bytes(png))
    (here / "morvela.svg").write_text(svg_text(), encoding="utf-8")


if __name__ == "__main__":
    main()
