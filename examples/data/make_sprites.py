#!/usr/bin/env python3
"""Draws the sprites example's sprite sheet, SPRITES.PCX, with nothing but
Python's standard library: eight sprites of 32 x 32 pixels, four across and
two down, on colour 0 (transparent when drawn as sprites), and the palette
the example shows them and its scene in. Writes beside itself."""
import math
import os
import struct

SIDE, ACROSS, DOWN = 32, 4, 2
WIDTH, HEIGHT = SIDE * ACROSS, SIDE * DOWN

# The palette, 8-bit components. 0 black; 1 to 15 bright colours; 16 to 63
# four ramps of 12 for shading (red, yellow, green, blue); 64 to 127 a sky
# from deep blue to pale; 128 to 191 ground from green to brown; 192 to 254
# greys; 255 white.
BRIGHT = [(0, 0, 0), (255, 255, 255), (255, 64, 64), (255, 200, 40), (80, 220, 80), (80, 140, 255),
          (255, 120, 220), (40, 220, 220), (255, 150, 40), (160, 90, 255), (200, 200, 200), (120, 120, 120),
          (255, 255, 120), (140, 255, 200), (255, 180, 180), (30, 30, 60)]


def palette():
    colours = list(BRIGHT)
    for base in [(255, 60, 40), (255, 210, 40), (60, 220, 80), (70, 130, 255)]:
        for i in range(12):
            k = 0.35 + 0.65 * i / 11
            colours.append(tuple(min(255, int(c * k + 60 * (i / 11) ** 3)) for c in base))
    for i in range(64):
        colours.append((20 + i * 2, 40 + i * 3, 120 + i * 2))
    for i in range(64):
        t = i / 63
        colours.append((int(40 + 110 * t), int(150 - 70 * t), int(40 + 20 * t)))
    for i in range(63):
        colours.append((i * 4, i * 4, i * 4))
    colours.append((255, 255, 255))
    assert len(colours) == 256
    return colours


def shade(ramp, light):
    return 16 + ramp * 12 + max(0, min(11, int(light * 11.99)))


def ball(x, y):
    dx, dy = x - 15.5, y - 15.5
    if dx * dx + dy * dy > 14.5 ** 2:
        return 0
    light = 1 - math.hypot(dx + 5, dy + 5) / 26
    return shade(0, light)


def star(x, y):
    dx, dy = x - 15.5, y - 16.5
    angle, r = math.atan2(dy, dx), math.hypot(dx, dy)
    edge = 8 + 7 * abs(math.cos(2.5 * angle + math.pi / 2))
    return shade(1, 1 - r / 16) if r < edge else 0


def ship(x, y):
    # Pointing right: the mirror image points left.
    if x < 3 or x > 29:
        return 0
    half = (29 - x) * 0.45
    if abs(y - 15.5) > half:
        return 0
    if 20 < x < 25 and abs(y - 15.5) < 2:
        return 7
    return shade(3, 0.3 + 0.7 * (x - 3) / 26)


def ring(x, y):
    r = math.hypot(x - 15.5, y - 15.5)
    return shade(2, 1 - abs(r - 11) / 4) if abs(r - 11) < 4 else 0


def smiley(x, y):
    dx, dy = x - 15.5, y - 15.5
    r = math.hypot(dx, dy)
    if r > 14.5:
        return 0
    if r > 13:
        return 8
    if (abs(dx + 5) < 2 and abs(dy + 4) < 3) or (abs(dx - 5) < 2 and abs(dy + 4) < 3):
        return 15
    if 7 < r < 10 and dy > 2:
        return 15
    return 3


def diamond(x, y):
    d = abs(x - 15.5) + abs(y - 15.5)
    return shade(3, 1 - d / 15) if d < 15 else 0


def heart(x, y):
    u, v = (x - 15.5) / 13, -(y - 14) / 13
    f = (u * u + v * v - 1) ** 3 - u * u * v ** 3
    return shade(0, 0.5 + 0.5 * v) if f <= 0 else 0


def arrow(x, y):
    # Pointing up and leaning: the upside-down image points down.
    if y < 14:
        half = y * 0.6
        return 12 if abs(x - 15.5) <= half else 0
    return 4 if abs(x - 15.5) < 4 and y < 30 else 0


SPRITES = [ball, star, ship, ring, smiley, diamond, heart, arrow]


def sheet():
    rows = [[0] * WIDTH for _ in range(HEIGHT)]
    for n, draw in enumerate(SPRITES):
        left, top = (n % ACROSS) * SIDE, (n // ACROSS) * SIDE
        for y in range(SIDE):
            for x in range(SIDE):
                rows[top + y][left + x] = draw(x, y)
    return rows


def pcx_runs(line):
    out, i = bytearray(), 0
    while i < len(line):
        run = 1
        while i + run < len(line) and line[i + run] == line[i] and run < 63:
            run += 1
        if run > 1 or line[i] >= 0xC0:
            out.append(0xC0 | run)
        out.append(line[i])
        i += run
    return out


def main():
    header = struct.pack("<BBBBHHHHHH48sBBHH58s", 0x0A, 5, 1, 8, 0, 0, WIDTH - 1, HEIGHT - 1, 72, 72, bytes(48),
                         0, 1, WIDTH, 1, bytes(58))
    data = b"".join(pcx_runs(line) for line in sheet())
    tail = bytes([0x0C]) + b"".join(bytes(c) for c in palette())
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "SPRITES.PCX"), "wb") as f:
        f.write(header + data + tail)


if __name__ == "__main__":
    main()
