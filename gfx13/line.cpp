// Lines. Runs along a row or column are first cut at the frame's edge, so that
// a bound of up to 65535 costs nothing, the loop always ends and no pixel of
// it needs a check; a line between two points of the frame needs none either.
// Any other line is cut to the part of its walk inside the frame before it is
// walked, so that it too stores exactly its pixels there without a check, at
// a cost that follows those pixels alone.
#include <cstdint>
#include <type_traits>
#include <utility>

#include "gfx13/access/frame_access.h"
#include "gfx13/gfx13.h"
#include "gfx13/loop_codegen_hints.h"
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
// line, not once a pixel: each case has a loop of its own. The walk may start
// at any of its steps: `steps` pixels from the one at the axes' positions,
// with the error term as the walk from the start has it there.
template <class Signed, bool YMajor, bool Inside, class Batch>
void walk_steps(const Batch& batch, axis major, axis minor, Signed error, coord_t steps, uint8_t colour) {
    const Signed twice_major = Signed(2 * major.delta);
    const Signed twice_minor = Signed(2 * minor.delta);
    for (coord_t done = 0; done < steps; ++done) {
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

template <class Signed, bool YMajor, bool Inside, class Batch>
void walk(const Batch& batch, axis major, axis minor, uint8_t colour) {
    const Signed error = Signed(2 * minor.delta - 2 * major.delta);
    walk_steps<Signed, YMajor, Inside>(batch, major, minor, error, major.delta, colour);
}

template <class Signed, bool Inside, class Batch>
void walk_either(const Batch& batch, axis major, axis minor, bool y_major, uint8_t colour) {
    if (y_major)
        walk<Signed, true, Inside>(batch, major, minor, colour);
    else
        walk<Signed, false, Inside>(batch, major, minor, colour);
}

// The part of a line's walk (steps 0 to D - 1; the end point is stored on its
// own) whose pixels lie inside the frame, as the walk from the start would
// reach it: at step k the walk stands k steps along the major axis and
// floor(k d / D) along the minor one, with the error term
// 2 d (k + 1) - 2 D (floor(k d / D) + 1). Both coordinates move one way, so
// the steps inside form one interval, and a line far outside the frame costs
// only the pixels it stores.
struct cut_walk {
    axis major, minor;             // at the first step inside
    int32_t error;
    coord_t count;
    coord_t last_major, last_minor;  // the positions of the last step inside
};

// The steps 0 .. last from position, by step, that stay in 0 .. limit - 1:
// first .. last, empty when first > last.
struct step_span {
    int32_t first, last;
};
step_span steps_inside(int32_t position, frame::native_t step, int32_t last, int32_t limit) {
    if (step > 0) return {0, gfx13::smaller<int32_t>(last, limit - 1 - position)};
    return {gfx13::larger<int32_t>(0, position - (limit - 1)), gfx13::smaller<int32_t>(last, position)};
}

cut_walk cut_to_frame(axis major, axis minor, bool y_major) {
    const int32_t major_limit = y_major ? SCREEN_HEIGHT : SCREEN_WIDTH;
    const int32_t minor_limit = y_major ? SCREEN_WIDTH : SCREEN_HEIGHT;
    const uint32_t D = major.delta, d = minor.delta;
    step_span along = steps_inside(major.position, major.step, int32_t(D) - 1, major_limit);
    // The minor steps taken that keep the line inside, and the steps k at
    // which floor(k d / D) lies among them.
    const step_span across = steps_inside(minor.position, minor.step, int32_t(d), minor_limit);
    if (across.first > across.last) return {major, minor, 0, 0, 0, 0};
    if (d != 0) {
        along.first = gfx13::larger<int32_t>(along.first, int32_t((uint32_t(across.first) * D + d - 1) / d));
        along.last = gfx13::smaller<int32_t>(along.last, int32_t(((uint32_t(across.last) + 1) * D - 1) / d));
    }
    if (along.first > along.last) return {major, minor, 0, 0, 0, 0};
    const uint32_t k = uint32_t(along.first), last = uint32_t(along.last);
    const uint32_t minor_steps = d * k / D;
    const coord_t last_major = coord_t(major.position + major.step * int32_t(last));
    const coord_t last_minor = coord_t(minor.position + minor.step * int32_t(d * last / D));
    major.position = coord_t(major.position + major.step * int32_t(k));
    minor.position = coord_t(minor.position + minor.step * int32_t(minor_steps));
    const int32_t error = 2 * int32_t(d * (k + 1) - D * (minor_steps + 1));
    return {major, minor, error, coord_t(last - k + 1), last_major, last_minor};
}

// A line between two points of the frame: no pixel of it is checked, and the
// pixel is a cursor moved a step at a time, straight along the major axis or
// diagonally, for a count of steps known before the walk. Each direction has
// a loop of its own, so that both steps are constants and the walk's whole
// state stays in registers: apart from the rest of draw_line, which would
// otherwise claim some of them.
template <bool YMajor, int MajorStep, int MinorStep, class Batch>
void walk_inside(const Batch& batch, frame::cursor at, uint32_t steps, coord_t major_delta, coord_t minor_delta,
                 frame::native_t error, uint8_t colour) {
    using Signed = frame::native_t;
    const Signed twice_major = Signed(2 * major_delta);
    const Signed twice_minor = Signed(2 * minor_delta);
    const Signed straight_error = twice_minor, diagonal_error = Signed(twice_minor - twice_major);
    const frame::cursor_step straight = YMajor ? frame::step_of(0, MajorStep) : frame::step_of(MajorStep, 0);
    const frame::cursor_step diagonal =
        YMajor ? frame::step_of(MinorStep, MajorStep) : frame::step_of(MajorStep, MinorStep);
    GFX13_WALK_LOOP
    for (uint32_t left = steps; left != 0; --left) {
        frame::store_cut_pixel(batch, at, colour);
        if (error >= 0) {
            error = Signed(error + diagonal_error);
            gfx13::computed_here(error);
            frame::move(at, diagonal);
        } else {
            error = Signed(error + straight_error);
            gfx13::computed_here(error);
            frame::move(at, straight);
        }
    }
}

template <int AcrossStep, int DownStep, class Batch>
inline void walk_inside_either(const Batch& batch, frame::cursor at, coord_t across, coord_t down, uint8_t colour) {
    // The tie keeps x as the major axis; the error term starts at 2d - 2D.
    if (down > across)
        gfx13::run_apart<walk_inside<true, DownStep, AcrossStep, Batch>>(
            batch, at, uint32_t(down), down, across, frame::native_t(2 * across - 2 * down), colour);
    else
        gfx13::run_apart<walk_inside<false, AcrossStep, DownStep, Batch>>(
            batch, at, uint32_t(across), across, down, frame::native_t(2 * down - 2 * across), colour);
}

// All pixels but the end point, as the walk below stores them and in the same
// order: a step that does not move along the minor axis is never taken.
template <class Batch>
inline void draw_inside(const Batch& batch, coord_t x1, coord_t y1, coord_t x2, coord_t y2, uint8_t colour) {
    const frame::cursor at = frame::cursor_at(x1, y1);
    if (x2 > x1) {
        if (y2 > y1)
            walk_inside_either<+1, +1>(batch, at, coord_t(x2 - x1), coord_t(y2 - y1), colour);
        else
            walk_inside_either<+1, -1>(batch, at, coord_t(x2 - x1), coord_t(y1 - y2), colour);
    } else {
        if (y2 > y1)
            walk_inside_either<-1, +1>(batch, at, coord_t(x1 - x2), coord_t(y2 - y1), colour);
        else
            walk_inside_either<-1, -1>(batch, at, coord_t(x1 - x2), coord_t(y1 - y2), colour);
    }
}

// The error term lies within -2D .. 2D. A 16-bit one holds that for D up to
// 16383, more than any line near the frame needs; longer lines, which start
// or end far outside it, are walked in 32 bits so that the part of them that
// crosses the frame is still the exact line.
constexpr coord_t kLongestNativeWalk = coord_t(kNativeMax / 2 < 0xFFFF ? kNativeMax / 2 : 0xFFFF);

// The cut part's walk by a cursor in each direction, both steps constants as
// for a line inside the frame. Where pixels are stored in place the error
// term is 32 bits wide, which holds it for every line.
template <bool YMajor, int MajorStep, class Batch>
void walk_cut_towards(const Batch& batch, frame::cursor at, const cut_walk& cut, uint8_t colour) {
    const frame::native_t error = frame::native_t(cut.error);
    const uint32_t steps = uint32_t(cut.count) - 1;
    if (cut.minor.step > 0)
        gfx13::run_apart<walk_inside<YMajor, MajorStep, +1, Batch>>(batch, at, steps, cut.major.delta,
                                                                    cut.minor.delta, error, colour);
    else
        gfx13::run_apart<walk_inside<YMajor, MajorStep, -1, Batch>>(batch, at, steps, cut.major.delta,
                                                                    cut.minor.delta, error, colour);
}

template <bool YMajor, class Batch>
void walk_cut_along(const Batch& batch, const cut_walk& cut, uint8_t colour) {
    const coord_t x = YMajor ? cut.minor.position : cut.major.position;
    const coord_t y = YMajor ? cut.major.position : cut.minor.position;
    const coord_t last_x = YMajor ? cut.last_minor : cut.last_major;
    const coord_t last_y = YMajor ? cut.last_major : cut.last_minor;
    if constexpr (frame::pixels_through_calls) {
        // Every pixel a call: the walk of a line inside the frame, from the
        // cut's first step, which costs the calls' registers less than a
        // cursor's moves do.
        const coord_t steps = coord_t(cut.count - 1);
        if (sizeof(frame::native_t) < sizeof(int32_t) && cut.major.delta > kLongestNativeWalk)
            gfx13::run_apart<walk_steps<int32_t, YMajor, true, Batch>>(batch, cut.major, cut.minor, cut.error, steps,
                                                                       colour);
        else
            gfx13::run_apart<walk_steps<frame::native_t, YMajor, true, Batch>>(
                batch, cut.major, cut.minor, frame::native_t(cut.error), steps, colour);
    } else {
        const frame::cursor at = frame::cursor_at(x, y);
        if (cut.major.step > 0)
            walk_cut_towards<YMajor, +1>(batch, at, cut, colour);
        else
            walk_cut_towards<YMajor, -1>(batch, at, cut, colour);
    }
    frame::store_cut_pixel(batch, last_x, last_y, colour);
}

// A line with an end outside the frame, cut to the frame and walked by a
// cursor from its first step inside to its last (the walk stops on reaching
// that pixel, which is then stored); apart from draw_line, whose walk of a
// line inside the frame it would otherwise crowd. Every pixel of the cut part
// lies inside the frame; the error term stays within -2D .. 2D, which a
// 32-bit one holds for every line, and the target's own where D is at most
// kLongestNativeWalk.
template <class Batch>
void walk_cut(const Batch& batch, axis major, axis minor, bool y_major, uint8_t colour) {
    const cut_walk cut = cut_to_frame(major, minor, y_major);
    if (cut.count == 0) return;
    if (y_major)
        walk_cut_along<true>(batch, cut, colour);
    else
        walk_cut_along<false>(batch, cut, colour);
}

}  // namespace

extern "C" {

void draw_line(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2, uint8_t colour) {
    // Every pixel lies in the box that the two ends span, so a line between
    // two points of the frame never leaves it.
    const bool both_ends_inside = frame::in_frame(x1, y1) && frame::in_frame(x2, y2);
    if constexpr (!frame::pixels_through_calls) {
        // Pixels stored in place: a line inside the frame is walked by a
        // cursor, any other is cut to the frame first.
        if (both_ends_inside) {
            frame::with_batch([=](const auto& batch) {
                draw_inside(batch, x1, y1, x2, y2, colour);
                frame::store_cut_pixel(batch, x2, y2, colour);
            });
            return;
        }
    }
    axis major = axis_between(x1, x2);
    axis minor = axis_between(y1, y2);
    // The tie keeps x as the major axis.
    const bool y_major = minor.delta > major.delta;
    if (y_major) std::swap(major, minor);
    frame::with_batch([=](const auto& batch) {
        using Batch = std::decay_t<decltype(batch)>;
        if constexpr (frame::pixels_through_calls) {
            if (both_ends_inside) {
                // Every pixel a call, none of them checked: the line never
                // leaves the frame. Apart, as the cut walk is: inlined here,
                // the walk loses registers to the rest of draw_line.
                gfx13::run_apart<walk_either<frame::native_t, true, Batch>>(batch, major, minor, y_major, colour);
                frame::store_cut_pixel(batch, x2, y2, colour);
                return;
            }
        }
        if (major.delta != 0) gfx13::run_apart<walk_cut<Batch>>(batch, major, minor, y_major, colour);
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
