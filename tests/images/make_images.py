#!/usr/bin/env python3
"""Writes the image fixtures of the image tests with nothing but Python's
standard library: each format written here from its description, apart from
the library's own encoders. Run it from anywhere; it writes beside itself.

Every fixture holds the picture pixel(x, y) below (runs of three, values
above C0h among them) and the palette colour(i), in 8-bit components."""
import os
import struct

WIDTH, HEIGHT = 37, 11
HERE = os.path.dirname(os.path.abspath(__file__))


def pixel(x, y):
    return ((x // 3) * 11 + y * 7) % 256


def colour(i):
    return (i, 255 - i, (i * 37) % 256)


def rows():
    return [[pixel(x, y) for x in range(WIDTH)] for y in range(HEIGHT)]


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


def pcx(picture, width, height):
    per_line = width + (width & 1)
    header = struct.pack("<BBBBHHHHHH48sBBHH58s", 0x0A, 5, 1, 8, 0, 0, width - 1, height - 1, 72, 72,
                         bytes(48), 0, 1, per_line, 1, bytes(58))
    assert len(header) == 128
    data = b"".join(pcx_runs(line + [0] * (per_line - width)) for line in picture)
    palette = bytes([0x0C]) + b"".join(bytes(colour(i)) for i in range(256))
    return header + data + palette


def bmp(pixel_data, width, height, compression=0, used=256):
    palette = b"".join(struct.pack("<BBBB", colour(i)[2], colour(i)[1], colour(i)[0], 0) for i in range(used))
    offset = 14 + 40 + len(palette)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, compression, len(pixel_data), 2835, 2835,
                       0 if used == 256 else used, 0)
    head = struct.pack("<2sIHHI", b"BM", offset + len(pixel_data), 0, 0, offset)
    return head + info + palette + pixel_data


def padded(line):
    return bytes(line) + bytes((-len(line)) % 4)


# RLE8, bottom-up: runs as pairs; row 3 from the bottom skips columns 10 to 19
# with a delta (they stay 0); row 6 is one literal block (odd, so padded).
def rle8(picture):
    out = bytearray()
    for r in range(HEIGHT):
        line = picture[HEIGHT - 1 - r]
        if r == 6:
            out += bytes([0, WIDTH]) + bytes(line) + bytes(WIDTH & 1)
        else:
            x = 0
            while x < WIDTH:
                if r == 3 and x == 10:
                    out += bytes([0, 2, 10, 0])
                    x = 20
                    continue
                run = 1
                while x + run < WIDTH and line[x + run] == line[x] and not (r == 3 and x + run == 10):
                    run += 1
                out += bytes([run, line[x]])
                x += run
        out += bytes([0, 0]) if r < HEIGHT - 1 else bytes([0, 1])
    return bytes(out)


def main():
    picture = rows()
    files = {
        "stripes.pcx": pcx(picture, WIDTH, HEIGHT),
        "bottomup.bmp": bmp(b"".join(padded(line) for line in reversed(picture)), WIDTH, HEIGHT),
        "topdown.bmp": bmp(b"".join(padded(line) for line in picture), WIDTH, -HEIGHT, used=200),
        "rle8.bmp": bmp(rle8(picture), WIDTH, HEIGHT, compression=1),
    }
    for name, data in files.items():
        with open(os.path.join(HERE, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
