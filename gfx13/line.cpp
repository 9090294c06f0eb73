// Lines. Runs along a row or column are first cut at the frame's edge, so that
// a bound of up to 65535 costs nothing, the loop always ends and no pixel of
// it needs a check; a line between two points of the frame needs none either.
// Every other pixel goes through the batch store, which skips what lies
// outside the frame.
#include <cstdint>
#include <utility>

#include "gfx13/access/frame_access.h"
#include "gfx13/gfx13.h"
#include "gfx13/loop_placement.h"
#include "gfx13/min_max.h"

namespace {

using coord_t = uint16_t;

// Not <limits>: it brings long double with it, which the integer-only
// target's compiler options refuse.
constexpr int32_t kNativeMax = int32_t((uint64_t(1) << (8 * sizeof(frame::native_t) - 1)) - 1);

// One axis of a line as it is walked from its start towards its end point.
struct axis {
    coord_t position;
    coord_t delta;           // larger bound minus smaller: every distance two coordinates can have
    frame::native_t step;    // +1 towards the end point; -1 when equal, and then never taken
};

axis axis_between(coord_t from, coord_t to) {
    if (to > from) return {from, coord_t(to - from), +1};
    return {from, coord_t(from - to), -1};
}

// Inside: every pixel of the line is known to lie inside the frame, so none
// is checked.
template <bool YMajor, bool Inside, class Batch>
void plot(const Batch& batch, coord_t major, coord_t minor, uint8_t colour) {
    const coord_t x = YMajor ? minor : major, y = YMajor ? major : minor;
    if constexpr (Inside)
        frame::store_cut_pixel(batch, x, y, colour);
    else
        frame::store_pixel(batch, x, y, colour);
}

// All pixels but the end point. Signed is the width of the error term and the
// doubled deltas; every result is cast back to it, so that a 16-bit target
// wraps as its machine would. Which axis is the major one is asked once a
// line, not once a pixel: each case has a loop of its own.
template <class Signed, bool YMajor, bool Inside, class Batch>
void walk(const Batch& batch, axis major, axis minor, uint8_t colour) {
    const Signed twice_major = Signed(2 * major.delta);
    const Signed twice_minor = Signed(2 * minor.delta);
    Signed error = Signed(twice_minor - twice_major);
    for (coord_t done = 0; done < major.delta; ++done) {
        plot<YMajor, Inside>(batch, major.position, minor.position, colour);
        // At most once per step: the error is below 2D here because d <= D.
        if (error >= 0) {
            minor.position = coord_t(minor.position + minor.step);
            error = Signed(error - twice_major);
        }
        major.position = coord_t(major.position + major.step);
        error = Signed(error + twice_minor);
    }
}

template <class Signed, bool Inside, class Batch>
void walk_either(const Batch& batch, axis major, axis minor, bool y_major, uint8_t colour) {
    if (y_major)
        walk<Signed, true, Inside>(batch, major, minor, colour);
    else
        walk<Signed, false, Inside>(batch, major, minor, colour);
}

// The error term lies within -2D .. 2D. A 16-bit one holds that for D up to
// 16383, more than any line near the frame needs; longer lines, which start
// or end far outside it, are walked in 32 bits so that the part of them that
// crosses the frame is still the exact line.
constexpr coord_t kLongestNativeWalk = coord_t(kNativeMax / 2 < 0xFFFF ? kNativeMax / 2 : 0xFFFF);

}  // namespace

extern "C" {

void draw_line(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2, uint8_t colour) {
    axis major = axis_between(x1, x2);
    axis minor = axis_between(y1, y2);
    // The tie keeps x as the major axis.
    const bool y_major = minor.delta > major.delta;
    if (y_major) std::swap(major, minor);
    const bool both_ends_inside = frame::in_frame(x1, y1) && frame::in_frame(x2, y2);
    frame::with_batch([=](const auto& batch) {
        // Every pixel lies in the box that the two ends span, so a line
        // between two points of the frame never leaves it.
        if (both_ends_inside)
            walk_either<frame::native_t, true>(batch, major, minor, y_major, colour);
        else if (major.delta <= kLongestNativeWalk)
            walk_either<frame::native_t, false>(batch, major, minor, y_major, colour);
        else
            walk_either<int32_t, false>(batch, major, minor, y_major, colour);
        frame::store_pixel(batch, x2, y2, colour);
    });
}

void draw_hline(uint16_t y, uint16_t x1, uint16_t x2, uint8_t colour) {
    if (x1 > x2) std::swap(x1, x2);
    const coord_t last = gfx13::smaller<coord_t>(x2, SCREEN_WIDTH - 1);
    frame::with_batch([=](const auto& batch) {
        if (y >= SCREEN_HEIGHT) return;
        GFX13_RUN_LOOP
        for (coord_t x = x1; x <= last; ++x) frame::store_cut_pixel(batch, x, y, colour);
    });
}

void draw_vline(uint16_t x, uint16_t y1, uint16_t y2, uint8_t colour) {
    if (y1 > y2) std::swap(y1, y2);
    const coord_t last = gfx13::smaller<coord_t>(y2, SCREEN_HEIGHT - 1);
    frame::with_batch([=](const auto& batch) {
        if (x >= SCREEN_WIDTH) return;
        GFX13_RUN_LOOP
        for (coord_t y = y1; y <= last; ++y) frame::store_cut_pixel(batch, x, y, colour);
    });
}
}
