// Circles. A circle that lies inside the frame is traced and filled in the
// target's own widths, as its machine would. One that reaches past the frame's
// edge is traced and measured in wide arithmetic, so that no coordinate or
// squared distance wraps, and only its pixels on the screen are stored, in the
// order the whole shape would store them.
#include <cstdint>

#include "gfx13/access/frame_access.h"
#include "gfx13/gfx13.h"
#include "gfx13/loop_placement.h"
#include "gfx13/min_max.h"

namespace {

using coord_t = uint16_t;

// r <= x0, x0 + r <= 319, r <= y0 and y0 + r <= 199.
bool inside_frame(coord_t x0, coord_t y0, coord_t r) {
    return r <= x0 && uint32_t(x0) + r < SCREEN_WIDTH && r <= y0 && uint32_t(y0) + r < SCREEN_HEIGHT;
}

// Whether the bounding square meets the frame at all.
bool meets_frame(coord_t x0, coord_t y0, coord_t r) {
    return int32_t(x0) - r < SCREEN_WIDTH && int32_t(y0) - r < SCREEN_HEIGHT;
}

bool on_screen(int32_t x, int32_t y) { return x >= 0 && x < SCREEN_WIDTH && y >= 0 && y < SCREEN_HEIGHT; }

template <class Batch>
inline void store_on_screen(const Batch& batch, int32_t x, int32_t y, uint8_t colour) {
    if (on_screen(x, y)) frame::store_cut_pixel(batch, coord_t(x), coord_t(y), colour);
}

// One quadrant from (0, r) to (r, 0), mirrored into the other three. Signed is
// the width of dx, dy and the error term; every result is cast back to it, so
// that a 16-bit target computes as its machine would. Inside the frame no
// value comes near the end of 16 bits.
template <class Signed, class Batch>
void trace_outline(const Batch& batch, coord_t x0, coord_t y0, coord_t r, uint8_t colour) {
    // The whole circle lies inside the frame: no pixel of it is checked.
    Signed dx = 0;
    Signed dy = Signed(r);
    Signed error = Signed(2 - 2 * dy);
    // x0 + dx, x0 - dx, y0 + dy and y0 - dy, each moved a pixel with its
    // offset rather than formed again for every pass.
    coord_t right = x0, left = x0;
    coord_t below = coord_t(y0 + dy), above = coord_t(y0 - dy);
    while (dy >= 0) {
        frame::store_cut_pixel(batch, right, below, colour);
        frame::store_cut_pixel(batch, right, above, colour);
        frame::store_cut_pixel(batch, left, below, colour);
        frame::store_cut_pixel(batch, left, above, colour);
        if (Signed(error + dy) > 0) {
            dy = Signed(dy - 1);
            below = coord_t(below - 1);
            above = coord_t(above + 1);
            error = Signed(error + 1 - 2 * dy);
        }
        // Tested with the error as the vertical step left it.
        if (dx > error) {
            dx = Signed(dx + 1);
            right = coord_t(right + 1);
            left = coord_t(left - 1);
            error = Signed(error + 2 * dx + 1);
        }
    }
}

template <class Batch>
void trace_outline_in_frame(const Batch& batch, coord_t x0, coord_t y0, coord_t r, uint8_t colour) {
    gfx13::run_placed<trace_outline<frame::native_t, Batch>>(batch, x0, y0, r, colour);
}

// The same trace with 32-bit values and unwrapped coordinates. Its values stay
// within 4r + 4 of zero, far inside 32 bits for every radius.
template <class Batch>
void trace_outline_clipped(const Batch& batch, coord_t x0, coord_t y0, coord_t r, uint8_t colour) {
    int32_t dx = 0;
    int32_t dy = r;
    int32_t error = 2 - 2 * dy;
    while (dy >= 0) {
        store_on_screen(batch, x0 + dx, y0 + dy, colour);
        store_on_screen(batch, x0 + dx, y0 - dy, colour);
        store_on_screen(batch, x0 - dx, y0 + dy, colour);
        store_on_screen(batch, x0 - dx, y0 - dy, colour);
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

inline uint16_t square(uint16_t value) { return uint16_t(uint32_t(value) * value); }

// Squared distances in unsigned 16-bit arithmetic, as the machine's; for a
// circle inside the frame the largest sum is 2 * 99^2, so they are exact.
// Every pixel of the square lies inside the frame, so none is checked.
template <class Batch>
void fill_outside_in_frame(const Batch& batch, coord_t x0, coord_t y0, coord_t r, uint8_t colour) {
    const coord_t top = coord_t(y0 - r), bottom = coord_t(y0 + r);
    const coord_t left = coord_t(x0 - r), right = coord_t(x0 + r);
    const uint16_t radius_squared = square(r);
    for (coord_t row = top; row <= bottom; ++row) {
        const uint16_t vertical = square(uint16_t(y0 - row));
        for (coord_t column = left; column <= right; ++column)
            if (uint16_t(square(uint16_t(x0 - column)) + vertical) >= radius_squared)
                frame::store_cut_pixel(batch, column, row, colour);
    }
}

// The bounding square cut at the frame's edge. A column of the frame lies
// within 65535 of x0, so its squared distance fits 32 bits unsigned; each
// row's bound, r^2 - dy^2, is formed once in 64 bits and held in 32 (a bound
// above every squared distance stores nothing, one at or below zero every
// pixel), so that no pixel pays for wide arithmetic.
template <class Batch>
void fill_outside_clipped(const Batch& batch, coord_t x0, coord_t y0, coord_t r, uint8_t colour) {
    using gfx13::larger, gfx13::smaller;
    const int32_t top = larger(int32_t(y0) - r, 0), bottom = smaller(int32_t(y0) + r, SCREEN_HEIGHT - 1);
    const int32_t left = larger(int32_t(x0) - r, 0), right = smaller(int32_t(x0) + r, SCREEN_WIDTH - 1);
    const int64_t radius_squared = int64_t(r) * r;
    for (int32_t row = top; row <= bottom; ++row) {
        const int64_t dy = int64_t(y0) - row;
        const int64_t wide_bound = radius_squared - dy * dy;
        const uint32_t bound = wide_bound <= 0 ? 0 : wide_bound > 0xFFFFFFFF ? 0xFFFFFFFFu : uint32_t(wide_bound);
        for (int32_t column = left; column <= right; ++column) {
            const uint32_t dx = uint32_t(x0 > column ? x0 - column : column - x0);
            if (dx * dx >= bound) frame::store_cut_pixel(batch, coord_t(column), coord_t(row), colour);
        }
    }
}

}  // namespace

extern "C" {

void draw_circle(uint16_t x0, uint16_t y0, uint16_t r, uint8_t colour) {
    frame::with_batch([=](const auto& batch) {
        if (inside_frame(x0, y0, r))
            trace_outline_in_frame(batch, x0, y0, r, colour);
        else if (meets_frame(x0, y0, r))
            trace_outline_clipped(batch, x0, y0, r, colour);
    });
}

void fill_circle_outside(uint16_t x0, uint16_t y0, uint16_t r, uint8_t colour) {
    frame::with_batch([=](const auto& batch) {
        if (inside_frame(x0, y0, r))
            fill_outside_in_frame(batch, x0, y0, r, colour);
        else if (meets_frame(x0, y0, r))
            fill_outside_clipped(batch, x0, y0, r, colour);
    });
}
}
