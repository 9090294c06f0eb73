// Lines, rectangles and circles on a bitmap, each cut to the clip rectangle.
// They walk the frame calls' own algorithms in wide arithmetic, so that a
// shape inside the frame has the frame call's very pixels, and a shape that
// reaches far past the bitmap costs no more than its part inside.
#include <cstdint>

#include "gfx13/bitmap.h"
#include "gfx13/bitmap/area.h"

namespace {

using bitmaps::area;

// One axis of a line from its start towards its end point.
struct axis {
    int64_t start;
    int64_t delta;  // |end - start|
    int64_t step;   // +1 towards the end point; -1 when equal, and then never taken
};

axis axis_between(int64_t from, int64_t to) { return {from, to > from ? to - from : from - to, to > from ? 1 : -1}; }

// The steps k (0 .. major.delta) whose major coordinate start + step * k lies
// in [low, high]; first > last when none does.
void steps_within(const axis& major, int64_t low, int64_t high, int64_t& first, int64_t& last) {
    if (major.step > 0) {
        first = bitmaps::larger(0, low - major.start);
        last = bitmaps::smaller(major.delta, high - major.start);
    } else {
        first = bitmaps::larger(0, major.start - high);
        last = bitmaps::smaller(major.delta, major.start - low);
    }
}

// The frame's line walk moves the minor coordinate at step k exactly when
// 2d(k + 1) - 2D(m + 1) >= 0, m the moves made so far: after k steps it has
// moved floor(k * d / D) times. So the walk can start at the first step inside
// the clip rectangle with its quotient and remainder, and stop at the last.
// Which axis is the major one is asked per pixel, not made two copies of the
// loop: on the real-mode targets, whose programs share one 64 KB segment,
// the code it saves is worth more than the instruction.
template <class Surface>
void walk(const Surface& s, const bitmap& b, const area& clip, const axis& major, const axis& minor, bool y_major,
          uint8_t colour) {
    int64_t first, last;
    if (y_major)
        steps_within(major, clip.top, clip.bottom, first, last);
    else
        steps_within(major, clip.left, clip.right, first, last);
    if (first > last) return;
    const uint64_t d = uint64_t(minor.delta), big_d = uint64_t(major.delta);
    uint64_t moves = 0, remainder = 0;
    if (big_d != 0) {
        // k * d below 2^64: both are below 2^33.
        moves = uint64_t(first) * d / big_d;
        remainder = uint64_t(first) * d % big_d;
    }
    for (int64_t k = first; k <= last; ++k) {
        const int64_t along = major.start + major.step * k, across = minor.start + minor.step * int64_t(moves);
        bitmaps::plot(s, b, clip, y_major ? across : along, y_major ? along : across, colour);
        remainder += d;
        if (remainder >= big_d && big_d != 0) {
            remainder -= big_d;
            ++moves;
        }
    }
}

template <class Surface>
void hline(const Surface& s, const bitmap& b, const area& clip, int64_t y, int64_t x1, int64_t x2, uint8_t colour) {
    bitmaps::fill_area(s, b, bitmaps::intersection(bitmaps::between(x1, y, x2, y), clip), colour);
}

template <class Surface>
void vline(const Surface& s, const bitmap& b, const area& clip, int64_t x, int64_t y1, int64_t y2, uint8_t colour) {
    const area a = bitmaps::intersection(bitmaps::between(x, y1, x, y2), clip);
    if (a.empty()) return;
    for (int64_t y = a.top; y <= a.bottom; ++y) s.store(bitmaps::offset_of(b, x, y), colour);
}

area square_about(int64_t x0, int64_t y0, int64_t r) { return {x0 - r, y0 - r, x0 + r, y0 + r}; }

// The frame's outline trace: one quadrant from (0, r) to (r, 0), mirrored.
template <class Surface>
void outline(const Surface& s, const bitmap& b, const area& clip, int64_t x0, int64_t y0, int64_t r, uint8_t colour) {
    int64_t dx = 0, dy = r, error = 2 - 2 * dy;
    while (dy >= 0) {
        bitmaps::plot(s, b, clip, x0 + dx, y0 + dy, colour);
        bitmaps::plot(s, b, clip, x0 + dx, y0 - dy, colour);
        bitmaps::plot(s, b, clip, x0 - dx, y0 + dy, colour);
        bitmaps::plot(s, b, clip, x0 - dx, y0 - dy, colour);
        if (error + dy > 0) {
            dy -= 1;
            error += 1 - 2 * dy;
        }
        if (dx > error) {
            dx += 1;
            error += 2 * dx + 1;
        }
    }
}

// The pixels of the bounding square, cut to the clip rectangle, whose squared
// distance from the centre is on the chosen side of r^2 (unsigned 64 bits
// hold every square of an int's distances).
template <class Surface>
void fill_by_distance(const Surface& s, const bitmap& b, const area& clip, int64_t x0, int64_t y0, int64_t r,
                      bool outside, uint8_t colour) {
    const area a = bitmaps::intersection(square_about(x0, y0, r), clip);
    if (a.empty()) return;
    const uint64_t radius_squared = uint64_t(r) * uint64_t(r);
    for (int64_t y = a.top; y <= a.bottom; ++y) {
        const uint64_t vertical = uint64_t((y0 - y) * (y0 - y));
        for (int64_t x = a.left; x <= a.right; ++x) {
            const uint64_t distance = uint64_t((x0 - x) * (x0 - x)) + vertical;
            if (outside ? distance >= radius_squared : distance <= radius_squared)
                s.store(bitmaps::offset_of(b, x, y), colour);
        }
    }
}

}  // namespace

extern "C" {

void bitmap_draw_line(bitmap* b, int x1, int y1, int x2, int y2, uint8_t colour) {
    axis major = axis_between(x1, x2), minor = axis_between(y1, y2);
    // The tie keeps x as the major axis, as the frame's line does.
    const bool y_major = minor.delta > major.delta;
    if (y_major) {
        const axis t = major;
        major = minor;
        minor = t;
    }
    bitmaps::with_pixels(b, [&](const auto& s) {
        const area clip = bitmaps::clip_of(*b);
        walk(s, *b, clip, major, minor, y_major, colour);
    });
}

void bitmap_draw_hline(bitmap* b, int y, int x1, int x2, uint8_t colour) {
    bitmaps::with_pixels(b, [&](const auto& s) { hline(s, *b, bitmaps::clip_of(*b), y, x1, x2, colour); });
}

void bitmap_draw_vline(bitmap* b, int x, int y1, int y2, uint8_t colour) {
    bitmaps::with_pixels(b, [&](const auto& s) { vline(s, *b, bitmaps::clip_of(*b), x, y1, y2, colour); });
}

void bitmap_draw_rect(bitmap* b, int x1, int y1, int x2, int y2, uint8_t colour) {
    const area r = bitmaps::between(x1, y1, x2, y2);
    bitmaps::with_pixels(b, [&](const auto& s) {
        const area clip = bitmaps::clip_of(*b);
        hline(s, *b, clip, r.top, r.left, r.right, colour);
        hline(s, *b, clip, r.bottom, r.left, r.right, colour);
        vline(s, *b, clip, r.left, r.top, r.bottom, colour);
        vline(s, *b, clip, r.right, r.top, r.bottom, colour);
    });
}

void bitmap_fill_rect(bitmap* b, int x1, int y1, int x2, int y2, uint8_t colour) {
    bitmaps::with_pixels(b, [&](const auto& s) {
        bitmaps::fill_area(s, *b, bitmaps::intersection(bitmaps::between(x1, y1, x2, y2), bitmaps::clip_of(*b)), colour);
    });
}

void bitmap_draw_circle(bitmap* b, int x0, int y0, int r, uint8_t colour) {
    if (r < 0) return;
    bitmaps::with_pixels(b, [&](const auto& s) {
        const area clip = bitmaps::clip_of(*b);
        if (!bitmaps::intersection(square_about(x0, y0, r), clip).empty()) outline(s, *b, clip, x0, y0, r, colour);
    });
}

void bitmap_fill_circle(bitmap* b, int x0, int y0, int r, uint8_t colour) {
    if (r < 0) return;
    bitmaps::with_pixels(b, [&](const auto& s) { fill_by_distance(s, *b, bitmaps::clip_of(*b), x0, y0, r, false, colour); });
}

void bitmap_fill_circle_outside(bitmap* b, int x0, int y0, int r, uint8_t colour) {
    if (r < 0) return;
    bitmaps::with_pixels(b, [&](const auto& s) { fill_by_distance(s, *b, bitmaps::clip_of(*b), x0, y0, r, true, colour); });
}
}
