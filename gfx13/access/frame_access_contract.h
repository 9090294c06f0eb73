// What a target's frame access provides to the library's routines, for each
// kind of batch it hands them: gfx13/access/frame_access.h checks the chosen
// access against Access. A target's access defines the types offset_t (frame
// offsets), unit_t (the clear's store unit) and native_t (signed working
// values of lines and circles) in namespace frame, and says whether each
// pixel of the drawing routines is a call (pixels_through_calls).
#pragma once
#include <cstdint>

#include "gfx13/gfx13.h"
#include "platform/contract_terms.h"

namespace frame {

using platform::argument;
using platform::same_type;

template <class Batch>
concept Access = requires(argument<uint16_t, Batch> x, argument<uint16_t, Batch> y, argument<uint8_t, Batch> colour,
                          argument<offset_t, Batch> offset, argument<unit_t, Batch> unit, const Batch& batch,
                          argument<void (*)(const Batch&), Batch> body, argument<back_buffer_t, Batch> buffer,
                          cursor& moving, const cursor& at, argument<cursor_step, Batch> a_step,
                          argument<native_t, Batch> across, argument<native_t, Batch> down) {
    // Whether each pixel a drawing routine writes is a call of put_pixel_ns.
    { pixels_through_calls } -> same_type<const bool&>;
    // The colour repeated across a store unit.
    { fill_value(colour) } -> same_type<unit_t>;
    // Makes the frame reachable for the plain (_ns) accesses that follow.
    { establish() } -> same_type<void>;
    // Runs `body` once with a batch: access established and the frame
    // checked once for the routine, not per store.
    { with_batch(body) } -> same_type<void>;
    // One unit at a frame offset; the unit lies wholly inside the frame.
    { store_unit(batch, offset, unit) } -> same_type<void>;
    // The frame offset of (x, y), in the target's offset arithmetic.
    { pixel_offset(x, y) } -> same_type<offset_t>;
    { in_frame(x, y) } -> same_type<bool>;
    // The byte of a pixel the caller keeps inside the frame, through
    // whatever access is established.
    { poke_pixel(x, y, colour) } -> same_type<void>;
    { peek_pixel(x, y) } -> same_type<uint8_t>;
    // Real-mode memory at segment:offset, where the target can reach it.
    { real_memory_reachable() } -> same_type<bool>;
    { real_peekb(x, y) } -> same_type<uint8_t>;
    { real_peekw(x, y) } -> same_type<uint16_t>;
    // The drawing routines' pixel write, as put_pixel_ns does it: what lies
    // outside the frame is skipped.
    { store_pixel(batch, x, y, colour) } -> same_type<void>;
    // The same write of a pixel the routine has already cut to the frame.
    { store_cut_pixel(batch, x, y, colour) } -> same_type<void>;
    // A pixel walked a step at a time (across and down by -1, 0 or +1), and
    // the write of it where the walk keeps it inside the frame.
    { cursor_at(x, y) } -> same_type<cursor>;
    { step_of(across, down) } -> same_type<cursor_step>;
    { move(moving, a_step) } -> same_type<void>;
    { at == at } -> same_type<bool>;
    { store_cut_pixel(batch, at, colour) } -> same_type<void>;
    // The back buffer's 64000 bytes into the frame.
    { copy_in(buffer) } -> same_type<void>;
};

}  // namespace frame
