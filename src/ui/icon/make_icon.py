#!/usr/bin/env python3
"""Draws the program's 32 x 32 icon: a parabola on a sheet of squared exercise-book paper.

Writes morvela.png (the window icon, built into the Qt resources) and morvela.ico (the same PNG
wrapped as a Windows icon for the executable). Standard library only; run it again after a change
and commit both files.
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


def draw():
    px = [[PAPER] * SIZE for _ in range(SIZE)]
    for y in range(SIZE):
        for x in range(SIZE):
            if x % 4 == 3 or y % 4 == 3:
                px[y][x] = GRID
    for y in range(SIZE):
        px[y][27] = MARGIN  # the red margin of an exercise book
    for x in range(1, 27):
        px[23][x] = AXIS    # x axis
    for y in range(2, 31):
        px[y][13] = AXIS    # y axis
    # A parabola opening upwards with its vertex below the x axis: two roots, as in the examples.
    points = []
    steps = 400
    for i in range(steps + 1):
        x = 2.0 + 23.0 * i / steps
        y = 28.0 - 0.19 * (x - 13.5) ** 2  # screen rows grow downwards
        points.append((x, y))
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


def main():
    here = pathlib.Path(__file__).resolve().parent
    png = png_bytes(draw())
    (here / "morvela.png").write_bytes(png)
    (here / "morvela.ico").write_bytes(ico_bytes(png))


if __name__ == "__main__":
    main()
