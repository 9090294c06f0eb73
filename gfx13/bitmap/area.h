// What every bitmap routine shares: a rectangle of pixels, the clip rectangle
// as one, a pixel's byte offset, and the bitmap's surface for a call. Sums of
// coordinates are formed in 64 bits, so that no coordinate an int holds
// overflows on the way to being cut.
#pragma once
#include <cstdint>

#include "gfx13/access/bitmap_access.h"
#include "gfx13/bitmap.h"

namespace bitmaps {

// Corners included; empty when left > right or top > bottom.
struct area {
    int64_t left, top, right, bottom;
    bool empty() const { return left > right || top > bottom; }
    bool holds(int64_t x, int64_t y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

inline int64_t smaller(int64_t a, int64_t b) { return a < b ? a : b; }
inline int64_t larger(int64_t a, int64_t b) { return a > b ? a : b; }

inline area whole_of(const bitmap& b) { return {0, 0, int64_t(b.width) - 1, int64_t(b.height) - 1}; }

inline area intersection(const area& a, const area& b) {
    return {larger(a.left, b.left), larger(a.top, b.top), smaller(a.right, b.right), smaller(a.bottom, b.bottom)};
}

// The clip rectangle as the routines use it: cut to the bitmap again, so that
// a rectangle written into the structure by hand never lets a store past the
// pixels. Out of line (gfx13/bitmap/bitmap.cpp): one copy serves every call.
area clip_of(const bitmap& b);

// The rectangle between two corners given in any order.
inline area between(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
    return {smaller(x1, x2), smaller(y1, y2), larger(x1, x2), larger(y1, y2)};
}

// The byte of a pixel inside the bitmap.
inline uint32_t offset_of(const bitmap& b, int64_t x, int64_t y) { return uint32_t(y) * uint32_t(b.width) + uint32_t(x); }

// Runs `body(surface)` on the bitmap's pixels; a null bitmap draws nothing.
template <class Body>
inline void with_pixels(const bitmap* b, Body&& body) {
    if (b != nullptr) bitmap_access::with_surface(b->pixels, body);
}

// One pixel, stored only inside the clip rectangle.
template <class Surface>
inline void plot(const Surface& s, const bitmap& b, const area& clip, int64_t x, int64_t y, uint8_t colour) {
    if (clip.holds(x, y)) s.store(offset_of(b, x, y), colour);
}

// The rows top to bottom of a rectangle already cut to the bitmap, each as
// one fill; rows the whole width of the bitmap are one fill together.
template <class Surface>
inline void fill_area(const Surface& s, const bitmap& b, const area& a, uint8_t colour) {
    if (a.empty()) return;
    const uint32_t columns = uint32_t(a.right - a.left + 1);
    if (columns == uint32_t(b.width)) {
        s.fill(offset_of(b, 0, a.top), columns * uint32_t(a.bottom - a.top + 1), colour);
        return;
    }
    for (int64_t y = a.top; y <= a.bottom; ++y) s.fill(offset_of(b, a.left, y), columns, colour);
}

}  // namespace bitmaps
