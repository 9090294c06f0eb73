// An exact model of a bitmap for the tests: its bytes on the host, its clip
// rectangle, and the shapes of tests/shared/exact_shapes.h placed on it. Those are
// cut to a 320 x 200 screen, so a shape is traced moved by kShift (which lies
// inside that screen for every coordinate the tables use) and moved back.
#pragma once
#include <cstdint>
#include <vector>

#include "exact_shapes.h"
#include "gfx13/bitmap.h"

namespace model {

constexpr int kShift = 100;

struct Clip {
    int left, top, right, bottom;
    bool holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

struct Picture {
    int width, height;
    Clip clip;
    std::vector<uint8_t> bytes;

    Picture(int w, int h, uint8_t fill = 0) : width(w), height(h), clip{0, 0, w - 1, h - 1}, bytes(size_t(w) * h, fill) {}

    bool inside(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }
    uint8_t at(int x, int y) const { return bytes[size_t(y) * width + x]; }
    void put(int x, int y, uint8_t colour) {
        if (inside(x, y) && clip.holds(x, y)) bytes[size_t(y) * width + x] = colour;
    }
    void put_all(const std::vector<Pixel>& pixels, uint8_t colour) {
        for (const Pixel& p : pixels) put(p.x - kShift, p.y - kShift, colour);
    }
};

inline Picture read(const bitmap* b) {
    Picture p(b->width, b->height);
    p.clip = {b->clip_left, b->clip_top, b->clip_right, b->clip_bottom};
    for (int y = 0; y < b->height; ++y)
        for (int x = 0; x < b->width; ++x) p.bytes[size_t(y) * b->width + x] = bitmap_get_pixel(b, x, y);
    return p;
}

// Pixel by pixel, so that a test can store a whole model into a bitmap.
inline void write(bitmap* b, const Picture& p) {
    const int l = b->clip_left, t = b->clip_top, r = b->clip_right, bo = b->clip_bottom;
    bitmap_set_clip(b, 0, 0, b->width - 1, b->height - 1);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) bitmap_put_pixel(b, x, y, p.at(x, y));
    bitmap_set_clip(b, l, t, r, bo);
}

inline uint8_t pattern(int x, int y) { return uint8_t(1 + (x * 7 + y * 13) % 251); }

inline Picture patterned(int w, int h) {
    Picture p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p.bytes[size_t(y) * w + x] = pattern(x, y);
    return p;
}

}  // namespace model
