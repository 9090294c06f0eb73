// Where a drawing routine's pixel loop runs. Where every pixel is a call of
// put_pixel_ns (the real-mode targets), the loop may run as a function of its
// own, at the cost of one call a shape: inlined into draw_circle beside the
// clipped trace, gcc laid the outline's loop out worse on the host, a few
// hundredths slower than the same loop apart. Where pixels are stored in
// place (pm32), a loop stays in line: apart, it reaches the batch's frame
// through memory at every pixel, about a quarter slower on DOS. The DOS
// benchmark's draw_circle count guards the placement: drawing_pm32's
// "draw_circle<=8.3" and drawing_large, drawing_small and drawing_int's
// "draw_circle: instructions per pixel, library" (bench/dos/count_bounds.cmake,
// checked by dos.benchmark.<report>.counts_within_bounds).
#pragma once

#include "gfx13/access/frame_access.h"

// A run of pixels already cut to the frame: its loop is unrolled so that one
// turn stores many pixels, each still through the batch's pixel write and in
// the same order, and the loop's count and branch are paid once per turn
// rather than once per pixel. Where every pixel is a call, unrolling saves
// little and costs the small models' code room: those loops stay as written.
// Guarded by drawing_pm32's draw_hline, fill_rect, draw_vline and draw_rect
// counts (bench/dos/count_bounds.cmake).
#if GFX13_PROTECTED_MODE
#define GFX13_RUN_LOOP _Pragma("GCC unroll 16")
#else
#define GFX13_RUN_LOOP
#endif

// A line's walk, a count of steps each of which stores a pixel and then moves
// straight or diagonally: unrolled where pixels are stored in place, so that
// the count is tested once for every eight pixels.
#if GFX13_PROTECTED_MODE
#define GFX13_WALK_LOOP _Pragma("GCC unroll 8")
#else
#define GFX13_WALK_LOOP
#endif

namespace gfx13 {

// Keeps an update of a loop's state where it is written: left alone, gcc sinks
// it past the loop's exit test into a block of its own, which then costs a
// jump back at every turn. Guarded by the draw_line counts of every drawing
// report in bench/dos/count_bounds.cmake.
template <class T>
inline void computed_here(T& value) {
    __asm__("" : "+r"(value));
}

// Runs Loop(args...) as a function of its own, never inlined into its caller.
template <auto Loop, class... Args>
[[gnu::noinline]] void run_apart(Args... args) {
    Loop(args...);
}

// Runs Loop(args...) where this target's pixels want it: apart (run_apart)
// where every pixel is a call, in line where pixels are stored in place.
template <auto Loop, class... Args>
inline void run_placed(Args... args) {
    if constexpr (frame::pixels_through_calls)
        run_apart<Loop>(args...);
    else
        Loop(args...);
}

}  // namespace gfx13
