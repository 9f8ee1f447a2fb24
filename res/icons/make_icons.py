#!/usr/bin/env python3
"""Draws the program icon and the toolbar images as PNG files (no libraries
beyond the standard one). Run from this folder after changing a drawing."""

import math
import struct
import zlib

SAMPLES = 4


def rounded_rect(x0, y0, x1, y1, r):
    def inside(x, y):
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return x0 <= x <= x1 and y0 <= y <= y1 and (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return inside


def ellipse(cx, cy, rx, ry, angle=0.0):
    c, s = math.cos(angle), math.sin(angle)

    def inside(x, y):
        dx, dy = x - cx, y - cy
        u, v = dx * c + dy * s, -dx * s + dy * c
        return (u / rx) ** 2 + (v / ry) ** 2 <= 1.0
    return inside


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def render(size, layers):
    pixels = [[(0, 0, 0, 0)] * size for _ in range(size)]
    for py in range(size):
        for px in range(size):
            r = g = b = a = 0.0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (px + (sx + 0.5) / SAMPLES) / size
                    y = (py + (sy + 0.5) / SAMPLES) / size
                    colour = (0, 0, 0, 0)
                    for shape, fill in layers:
                        if shape(x, y):
                            colour = fill
                    r += colour[0] * colour[3]
                    g += colour[1] * colour[3]
                    b += colour[2] * colour[3]
                    a += colour[3]
            if a > 0:
                pixels[py][px] = (round(r / a), round(g / a), round(b / a),
                                  round(a / (SAMPLES * SAMPLES)))
    return pixels


def write_png(path, pixels):
    size = len(pixels)
    raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in pixels)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


WHITE = (255, 255, 255, 255)
TEAL = (22, 122, 110, 255)
DARK = (40, 48, 56, 255)
BLUE = (36, 98, 176, 255)
PAPER = (250, 250, 244, 255)


def program_icon():
    # Two footprints climbing a green hill: a stride on the fells.
    return [
        (rounded_rect(0.03, 0.03, 0.97, 0.97, 0.18), TEAL),
        (ellipse(0.5, 1.25, 0.75, 0.5), (94, 168, 84, 255)),
        (ellipse(0.34, 0.56, 0.09, 0.16, -0.35), WHITE),
        (ellipse(0.40, 0.78, 0.06, 0.07), WHITE),
        (ellipse(0.62, 0.24, 0.09, 0.16, -0.35), WHITE),
        (ellipse(0.68, 0.46, 0.06, 0.07), WHITE),
    ]


def log_screen():
    layers = [(rect(0.12, 0.06, 0.88, 0.94), DARK), (rect(0.19, 0.12, 0.81, 0.88), PAPER)]
    for top in (0.22, 0.40, 0.58, 0.76):
        layers.append((rect(0.27, top, 0.73, top + 0.08), DARK))
    return layers


def summary_screen():
    return [
        (rect(0.06, 0.88, 0.94, 0.95), DARK),
        (rect(0.12, 0.52, 0.32, 0.88), TEAL),
        (rect(0.40, 0.20, 0.60, 0.88), BLUE),
        (rect(0.68, 0.38, 0.88, 0.88), TEAL),
    ]


def new_entry():
    # A sheet of paper with a green plus on its corner.
    return [
        (rect(0.12, 0.06, 0.72, 0.94), DARK),
        (rect(0.19, 0.12, 0.65, 0.88), PAPER),
        (rect(0.27, 0.26, 0.57, 0.33), DARK),
        (rect(0.27, 0.44, 0.57, 0.51), DARK),
        (ellipse(0.70, 0.70, 0.28, 0.28), (94, 168, 84, 255)),
        (rect(0.65, 0.52, 0.75, 0.88), WHITE),
        (rect(0.52, 0.65, 0.88, 0.75), WHITE),
    ]


def records():
    # A medal on its ribbon.
    return [
        (lambda x, y: 0.22 <= x <= 0.46 and 0.04 <= y <= 0.50 and abs(x - 0.34 - (y - 0.27) * 0.3) < 0.12, BLUE),
        (lambda x, y: 0.54 <= x <= 0.78 and 0.04 <= y <= 0.50 and abs(x - 0.66 + (y - 0.27) * 0.3) < 0.12, TEAL),
        (ellipse(0.5, 0.66, 0.30, 0.30), DARK),
        (ellipse(0.5, 0.66, 0.23, 0.23), (230, 180, 40, 255)),
    ]


def calendar():
    layers = [(rect(0.06, 0.10, 0.94, 0.94), DARK), (rect(0.12, 0.30, 0.88, 0.88), PAPER),
              (rect(0.24, 0.03, 0.32, 0.18), DARK), (rect(0.68, 0.03, 0.76, 0.18), DARK)]
    for top in (0.38, 0.56, 0.74):
        for left in (0.18, 0.44, 0.70):
            layers.append((rect(left, top, left + 0.12, top + 0.10), TEAL))
    return layers


def trends():
    # A rising line over an axis.
    def line(x, y):
        # Through (0.10, 0.80), (0.40, 0.55), (0.60, 0.65), (0.90, 0.15).
        points = ((0.10, 0.80), (0.40, 0.55), (0.60, 0.65), (0.90, 0.15))
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            if x0 <= x <= x1:
                t = (x - x0) / (x1 - x0)
                return abs(y - (y0 + t * (y1 - y0))) < 0.07
        return False
    return [
        (rect(0.06, 0.06, 0.12, 0.94), DARK),
        (rect(0.06, 0.88, 0.94, 0.94), DARK),
        (line, BLUE),
    ]


def about():
    return [
        (ellipse(0.5, 0.5, 0.46, 0.46), BLUE),
        (ellipse(0.5, 0.27, 0.08, 0.08), WHITE),
        (rect(0.42, 0.42, 0.58, 0.80), WHITE),
    ]


if __name__ == "__main__":
    for size in (16, 32, 48, 64, 128, 256):
        write_png(f"fellstride-{size}.png", render(size, program_icon()))
    # Toolbar images at 1x and, for screens scaled by two, at 2x.
    for name, layers in (("log-screen", log_screen()), ("summary-screen", summary_screen()),
                         ("about", about()), ("new-entry", new_entry()),
                         ("records", records()), ("calendar", calendar()), ("trends", trends())):
        write_png(f"{name}.png", render(16, layers))
        write_png(f"{name}@2x.png", render(32, layers))
