// Circles. A circle that lies inside the frame is traced and filled in the
// target's own widths, as its machine would. One that reaches past the frame's
// edge is traced and measured in wide arithmetic, so that no coordinate or
// squared distance wraps, and only its pixels on the screen are stored, in the
// order the whole shape would store them.
#include <cstdint>

#include "gfx13/access/frame_access.h"
#include "gfx13/gfx13.h"
#include "gfx13/loop_codegen_hints.h"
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

// Where the trace of one quadrant, from (0, r) to (r, 0) and mirrored into
// the other three, stands at the start of a pass. Signed is the width of dx,
// dy and the error term; every result is cast back to it, so that a 16-bit
// target computes as its machine would.
template <class Signed>
struct trace_point {
    Signed dx, dy, error;
};

// Passes from `at` while dy >= 0 and dx <= dx_limit, with all four points of
// each pass inside the frame, so that none is checked; `at` is left where the
// trace stopped. Inside the frame no value comes near the end of 16 bits.
template <class Signed, class Batch>
void trace_outline(const Batch& batch, coord_t x0, coord_t y0, trace_point<Signed>* at, Signed dx_limit,
                   uint8_t colour) {
    Signed dx = at->dx, dy = at->dy, error = at->error;
    // x0 + dx, x0 - dx, y0 + dy and y0 - dy, each moved a pixel with its
    // offset rather than formed again for every pass.
    coord_t right = coord_t(x0 + dx), left = coord_t(x0 - dx);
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
            if (dx > dx_limit) break;
        }
    }
    *at = {dx, dy, error};
}

// The same passes where pixels are stored in place: the rows y0 + dy and
// y0 - dy are two cursors at column x0, each pixel that cursor moved dx or -dx
// across, so that a pass forms no address of its own. The signs are kept the
// other way round (-dx beside dx, -dy for dy) so that every test is one
// comparison of two of the walk's registers.
// Limited: the passes stop where dx passes dx_limit too (a circle reaching
// past the frame's edge); a circle inside the frame is traced without that
// test, which would cost the loop a register.
template <class Signed, bool Limited, class Batch>
void trace_outline_by_rows(const Batch& batch, coord_t x0, coord_t y0, trace_point<Signed>* at, Signed dx_limit,
                           uint8_t colour) {
    frame::cursor below = frame::cursor_at(x0, coord_t(y0 + at->dy)), above = frame::cursor_at(x0, coord_t(y0 - at->dy));
    const frame::cursor_step up = frame::step_of(0, -1), down = frame::step_of(0, +1);
    Signed dx = at->dx, minus_dx = Signed(-at->dx);
    Signed minus_dy = Signed(-at->dy);
    Signed error = at->error;
    const auto beside = [](frame::cursor point, Signed across) {
        frame::move(point, frame::step_of(across, 0));
        return point;
    };
    while (minus_dy <= 0) {
        frame::store_cut_pixel(batch, beside(below, dx), colour);
        frame::store_cut_pixel(batch, beside(above, dx), colour);
        frame::store_cut_pixel(batch, beside(below, minus_dx), colour);
        frame::store_cut_pixel(batch, beside(above, minus_dx), colour);
        // error + dy > 0; then error + 1 - 2 dy with the new dy.
        if (error > minus_dy) {
            minus_dy = Signed(minus_dy + 1);
            frame::move(below, up);
            frame::move(above, down);
            error = Signed(error + 1 + 2 * minus_dy);
        }
        if (dx > error) {
            dx = Signed(dx + 1);
            minus_dx = Signed(minus_dx - 1);
            error = Signed(error + 2 * dx + 1);
            if (Limited && dx > dx_limit) break;
        }
    }
    *at = {dx, Signed(-minus_dy), error};
}

// Apart from draw_circle, whose clipped trace would otherwise crowd its
// registers, and the same loop for a circle inside the frame and for the
// stretch of one past its edge, so that both cost the same per pixel.
template <bool Limited, class Batch>
void trace_in_frame(const Batch& batch, coord_t x0, coord_t y0, trace_point<frame::native_t>* at,
                    frame::native_t dx_limit, uint8_t colour) {
    using Signed = frame::native_t;
    if constexpr (frame::pixels_through_calls)
        gfx13::run_apart<trace_outline<Signed, Batch>>(batch, x0, y0, at, dx_limit, colour);
    else
        gfx13::run_apart<trace_outline_by_rows<Signed, Limited, Batch>>(batch, x0, y0, at, dx_limit, colour);
}

template <class Batch>
void trace_outline_in_frame(const Batch& batch, coord_t x0, coord_t y0, coord_t r, uint8_t colour) {
    using Signed = frame::native_t;
    trace_point<Signed> at{0, Signed(r), Signed(2 - 2 * Signed(r))};
    trace_in_frame<false>(batch, x0, y0, &at, Signed(r), colour);
}

// The same trace with 32-bit values and unwrapped coordinates. Its values stay
// within 4r + 4 of zero, far inside 32 bits for every radius. Both offsets
// move one way (dy down, dx up), so the passes whose four points all lie
// inside the frame, dy within the rows about y0 and dx within the columns
// about x0, are one stretch of the trace: that stretch is traced as a circle
// inside the frame is, and only the passes before and after it are checked
// point by point.
template <class Batch>
void trace_outline_clipped(const Batch& batch, coord_t x0, coord_t y0, coord_t r, uint8_t colour) {
    using Signed = frame::native_t;
    const int32_t dy_limit = gfx13::smaller<int32_t>(y0, SCREEN_HEIGHT - 1 - int32_t(y0));
    const int32_t dx_limit = gfx13::smaller<int32_t>(x0, SCREEN_WIDTH - 1 - int32_t(x0));
    int32_t dx = 0;
    int32_t dy = r;
    int32_t error = 2 - 2 * dy;
    // One pass with each of its two rows and two columns tested once.
    const auto checked_pass = [&] {
        const int32_t right = x0 + dx, left = x0 - dx, below = y0 + dy, above = y0 - dy;
        const bool below_inside = uint32_t(below) < SCREEN_HEIGHT, above_inside = uint32_t(above) < SCREEN_HEIGHT;
        if (uint32_t(right) < SCREEN_WIDTH) {
            if (below_inside) frame::store_cut_pixel(batch, coord_t(right), coord_t(below), colour);
            if (above_inside) frame::store_cut_pixel(batch, coord_t(right), coord_t(above), colour);
        }
        if (uint32_t(left) < SCREEN_WIDTH) {
            if (below_inside) frame::store_cut_pixel(batch, coord_t(left), coord_t(below), colour);
            if (above_inside) frame::store_cut_pixel(batch, coord_t(left), coord_t(above), colour);
        }
        if (error + dy > 0) {
            dy -= 1;
            error += 1 - 2 * dy;
        }
        if (dx > error) {
            dx += 1;
            error += 2 * dx + 1;
        }
    };
    // Before the stretch inside the frame: some row or column is outside.
    while (dy >= 0 && (dy > dy_limit || dx > dx_limit)) checked_pass();
    if (dy >= 0) {
        // Within the frame dx and dy are below 320 and the error term within
        // a few times their sum of zero: the target's own width holds them.
        trace_point<Signed> at{Signed(dx), Signed(dy), Signed(error)};
        // Where the columns reach past the circle, only dy ends the stretch:
        // it is traced as a whole circle inside the frame is.
        if (dx_limit >= int32_t(r))
            trace_in_frame<false>(batch, x0, y0, &at, Signed(r), colour);
        else
            trace_in_frame<true>(batch, x0, y0, &at, Signed(dx_limit), colour);
        dx = at.dx, dy = at.dy, error = at.error;
    }
    // After it, dx has passed its columns and stays past them.
    while (dy >= 0) checked_pass();
}

// A row's painted columns first to last, left to right; the run lies inside
// the frame, so no pixel of it is checked.
template <class Batch>
inline void store_run(const Batch& batch, coord_t row, coord_t first, coord_t last, uint8_t colour) {
    GFX13_RUN_LOOP
    for (coord_t column = first; column <= last; ++column) frame::store_cut_pixel(batch, column, row, colour);
}

// The pixels a row leaves unpainted are those within a distance `inner` of
// the centre's column, inner being the largest dx with dx^2 below the row's
// bound r^2 - dy^2, or -1 where there is none. From one row to the next the
// bound moves one way until the middle row and back the other way after it,
// so inner is moved there from the row before by a few steps, not found anew.
template <class Signed, class Wide>
inline Signed moved_inner(Signed inner, Wide bound) {
    while (Wide(inner + 1) * Wide(inner + 1) < bound) inner = Signed(inner + 1);
    while (inner >= 0 && Wide(inner) * Wide(inner) >= bound) inner = Signed(inner - 1);
    return inner;
}

// Every pixel of the square whose squared distance from the centre is at
// least r^2, row by row from the top and each row left to right, as a scan
// that tested each pixel would store them: the columns it would skip are the
// row's inside, -inner .. inner about x0, so each row is the run to the left
// of that and the run to its right (the whole row where inner is -1). For a
// circle inside the frame every square is below 2 * 99^2, exact in the
// target's own width; no pixel is tested.
template <class Batch>
void fill_outside_in_frame(const Batch& batch, coord_t x0, coord_t y0, coord_t r, uint8_t colour) {
    using Signed = frame::native_t;
    const coord_t top = coord_t(y0 - r), bottom = coord_t(y0 + r);
    const coord_t left = coord_t(x0 - r), right = coord_t(x0 + r);
    const Signed radius_squared = Signed(Signed(r) * Signed(r));
    Signed inner = -1;
    for (coord_t row = top; row <= bottom; ++row) {
        const Signed dy = Signed(Signed(y0) - Signed(row));
        inner = moved_inner(inner, Signed(radius_squared - dy * dy));
        if (inner < 0) {
            store_run(batch, row, left, right, colour);
        } else {
            store_run(batch, row, left, coord_t(x0 - inner - 1), colour);
            store_run(batch, row, coord_t(x0 + inner + 1), right, colour);
        }
    }
}

// The largest dx of 0 .. r - 1 with dx^2 below bound, or -1: for the first
// row of a square cut at the frame's edge, whose inside may be far from any
// row's before it.
inline int32_t inner_of(int64_t bound, coord_t r) {
    int32_t low = -1, high = int32_t(r) - 1;  // inner lies in low .. high
    while (low < high) {
        const int32_t middle = low + (high - low + 1) / 2;
        if (int64_t(middle) * middle < bound)
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

// The bounding square cut at the frame's edge, each row's runs cut to it too.
// Squares are formed in 64 bits (r^2 reaches 2^32); the rows of the frame
// are within r of y0, so every bound is at least zero.
template <class Batch>
void fill_outside_clipped(const Batch& batch, coord_t x0, coord_t y0, coord_t r, uint8_t colour) {
    using gfx13::larger, gfx13::smaller;
    const int32_t top = larger(int32_t(y0) - r, 0), bottom = smaller(int32_t(y0) + r, SCREEN_HEIGHT - 1);
    const int32_t left = larger(int32_t(x0) - r, 0), right = smaller(int32_t(x0) + r, SCREEN_WIDTH - 1);
    if (top > bottom || left > right) return;
    const int64_t radius_squared = int64_t(r) * r;
    const auto bound_of = [&](int32_t row) {
        const int64_t dy = int64_t(y0) - row;
        return radius_squared - dy * dy;
    };
    int32_t inner = inner_of(bound_of(top), r);
    for (int32_t row = top; row <= bottom; ++row) {
        inner = moved_inner(inner, bound_of(row));
        if (inner < 0) {
            store_run(batch, coord_t(row), coord_t(left), coord_t(right), colour);
            continue;
        }
        const int32_t left_end = smaller(int32_t(x0) - inner - 1, right);
        const int32_t right_start = larger(int32_t(x0) + inner + 1, left);
        if (left <= left_end) store_run(batch, coord_t(row), coord_t(left), coord_t(left_end), colour);
        if (right_start <= right) store_run(batch, coord_t(row), coord_t(right_start), coord_t(right), colour);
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
