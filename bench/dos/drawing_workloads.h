// What each drawing routine draws in one timed run of the DOS drawing
// benchmarks (about a frame's worth of writes, all inside the frame), and how
// many pixels that run writes, counted by models of the routines that store
// nothing.
#pragma once
#include <stdint.h>

#include "gfx13/gfx13.h"

namespace bench {

using corners_routine = void (*)(uint16_t, uint16_t, uint16_t, uint16_t, uint8_t);
using run_routine = void (*)(uint16_t, uint16_t, uint16_t, uint8_t);

template <corners_routine line>
void fan_of_lines(uint8_t colour) {
    for (uint16_t y = 0; y < SCREEN_HEIGHT; y += 2) line(0, y, SCREEN_WIDTH - 1, uint16_t(SCREEN_HEIGHT - 1 - y), colour);
    for (uint16_t x = 0; x < SCREEN_WIDTH; x += 2) line(x, 0, uint16_t(SCREEN_WIDTH - 1 - x), SCREEN_HEIGHT - 1, colour);
}
// Lines from the frame's left edge to far outside its right one: each stores
// only its first 320 pixels of about 60,000.
template <corners_routine line>
void lines_leaving_far(uint8_t colour) {
    for (uint16_t y = 0; y < SCREEN_HEIGHT; y += 2) line(0, y, 60000, uint16_t(SCREEN_HEIGHT - 1 - y), colour);
}
// Lines from the frame's left edge to 20 columns past its right one, the
// first half of the fan's: each stores its pixels up to the edge.
template <corners_routine line>
void lines_ending_outside(uint8_t colour) {
    for (uint16_t y = 0; y < SCREEN_HEIGHT; y += 2) line(0, y, SCREEN_WIDTH + 19, uint16_t(SCREEN_HEIGHT - 1 - y), colour);
}
template <run_routine hline>
void every_row(uint8_t colour) {
    for (uint16_t y = 0; y < SCREEN_HEIGHT; ++y) hline(y, 0, SCREEN_WIDTH - 1, colour);
}
template <run_routine vline>
void every_column(uint8_t colour) {
    for (uint16_t x = 0; x < SCREEN_WIDTH; ++x) vline(x, 0, SCREEN_HEIGHT - 1, colour);
}
template <corners_routine rect>
void nested_rects(uint8_t colour) {
    for (uint16_t i = 0; i < SCREEN_HEIGHT / 2; ++i)
        rect(i, i, uint16_t(SCREEN_WIDTH - 1 - i), uint16_t(SCREEN_HEIGHT - 1 - i), colour);
}
template <corners_routine fill>
void whole_frame(uint8_t colour) {
    fill(0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, colour);
}
template <run_routine circle>
void concentric_circles(uint8_t colour) {
    for (uint16_t r = 0; r < SCREEN_HEIGHT / 2; ++r) circle(SCREEN_WIDTH / 2, SCREEN_HEIGHT / 2, r, colour);
}
template <run_routine fill>
void outside_fills(uint8_t colour) {
    for (uint16_t r = 99; r > 0; r = uint16_t(r - 33)) fill(SCREEN_WIDTH / 2, SCREEN_HEIGHT / 2, r, colour);
}

// One fill (or outline) of the frame's middle: at radius 99 the circle lies
// inside the frame, at 100 its square reaches one row and column past the edge.
template <run_routine fill, uint16_t Radius>
void middle_fill(uint8_t colour) {
    fill(SCREEN_WIDTH / 2, SCREEN_HEIGHT / 2, Radius, colour);
}
// The outline of the frame's middle ten times a run, at one radius.
template <run_routine circle, uint16_t Radius>
void middle_circles(uint8_t colour) {
    for (uint8_t i = 0; i < 10; ++i) circle(SCREEN_WIDTH / 2, SCREEN_HEIGHT / 2, Radius, colour);
}

// The models: each adds the pixels its routine writes to model_writes.
inline uint32_t model_writes;
inline uint16_t distance(uint16_t a, uint16_t b) { return a > b ? uint16_t(a - b) : uint16_t(b - a); }
inline void count_line(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2, uint8_t) {
    const uint16_t dx = distance(x1, x2), dy = distance(y1, y2);
    model_writes += uint32_t(dx > dy ? dx : dy) + 1;
}
// A line from inside the frame: its pixels until the first outside it (both
// coordinates move one way, so none after that is inside).
inline void count_line_until_outside(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2, uint8_t) {
    const uint32_t dx = distance(x1, x2), dy = distance(y1, y2);
    const bool y_major = dy > dx;
    const uint32_t D = y_major ? dy : dx, d = y_major ? dx : dy;
    const int32_t sx = x2 > x1 ? 1 : -1, sy = y2 > y1 ? 1 : -1;
    for (uint32_t k = 0; k <= D; ++k) {
        const int32_t along = int32_t(k), across = D == 0 ? 0 : int32_t(k * d / D);
        const int32_t x = x1 + sx * (y_major ? across : along), y = y1 + sy * (y_major ? along : across);
        if (x < 0 || x >= SCREEN_WIDTH || y < 0 || y >= SCREEN_HEIGHT) return;
        ++model_writes;
    }
}
inline void count_run(uint16_t, uint16_t a, uint16_t b, uint8_t) { model_writes += uint32_t(distance(a, b)) + 1; }
inline void count_rect(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2, uint8_t) {
    model_writes += 2 * (uint32_t(distance(x1, x2)) + 1) + 2 * (uint32_t(distance(y1, y2)) + 1);
}
inline void count_fill(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2, uint8_t) {
    model_writes += (uint32_t(distance(x1, x2)) + 1) * (uint32_t(distance(y1, y2)) + 1);
}
inline void count_circle(uint16_t, uint16_t, uint16_t r, uint8_t) {
    int32_t dx = 0, dy = r, error = 2 - 2 * dy;
    while (dy >= 0) {
        model_writes += 4;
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
// The outline's points that lie on the screen (all four of every pass for a
// circle inside the frame).
inline void count_circle_on_screen(uint16_t x0, uint16_t y0, uint16_t r, uint8_t) {
    const auto on_screen = [](int32_t x, int32_t y) {
        return x >= 0 && x < SCREEN_WIDTH && y >= 0 && y < SCREEN_HEIGHT ? 1u : 0u;
    };
    int32_t dx = 0, dy = r, error = 2 - 2 * dy;
    while (dy >= 0) {
        model_writes += on_screen(x0 + dx, y0 + dy) + on_screen(x0 + dx, y0 - dy) + on_screen(x0 - dx, y0 + dy) +
                        on_screen(x0 - dx, y0 - dy);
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
inline void count_outside(uint16_t x0, uint16_t y0, uint16_t r, uint8_t) {
    const int32_t radius = r;
    for (int32_t dy = -radius; dy <= radius; ++dy)
        for (int32_t dx = -radius; dx <= radius; ++dx)
            if (dx * dx + dy * dy >= radius * radius && x0 + dx >= 0 && x0 + dx < SCREEN_WIDTH && y0 + dy >= 0 &&
                y0 + dy < SCREEN_HEIGHT)
                ++model_writes;
}
// The pixels fill_circle_outside visits: its whole bounding square, cut to
// the frame.
inline void count_square(uint16_t x0, uint16_t y0, uint16_t r, uint8_t) {
    const int32_t left = x0 - r < 0 ? 0 : x0 - r, right = x0 + r >= SCREEN_WIDTH ? SCREEN_WIDTH - 1 : x0 + r;
    const int32_t top = y0 - r < 0 ? 0 : y0 - r, bottom = y0 + r >= SCREEN_HEIGHT ? SCREEN_HEIGHT - 1 : y0 + r;
    model_writes += uint32_t(right - left + 1) * uint32_t(bottom - top + 1);
}

// The run must be a workload instantiated with a count_ model: a real drawing routine would leave
// the total at 0. The total is shared, so it is reset before each run.
inline uint32_t writes_of(void (*run)(uint8_t)) {
    model_writes = 0;
    run(0);
    return model_writes;
}

}  // namespace bench
