// The bitmap access of the target being built: where a bitmap's pixels live,
// how they are allocated, and the surfaces through which the bitmap routines
// reach them, one per kind of memory.
//
// A surface offers store(offset, colour), load(offset) and fill(offset,
// count, colour) at byte offsets from the bitmap's first pixel;
// bitmap_access::move_run(to, to_offset, from, from_offset, count) copies a
// run between any two surfaces as memmove does; with_surface(pixels, body)
// runs `body` with the surface of those pixels, chosen once for the call.
#pragma once

#include "platform/target_facts.h"

#if GFX13_PROTECTED_MODE
#include "gfx13/access/bitmap_pm32.h"
#else
#include "gfx13/access/bitmap_segment.h"
#endif

// Checked wherever concepts exist, as the frame access is.
#if defined(__cpp_concepts) && __cpp_concepts >= 201907L
#include "gfx13/access/bitmap_access_contract.h"

namespace bitmap_access {
struct built_access;
#if GFX13_PROTECTED_MODE
static_assert(Surface<memory_surface> && Surface<frame_surface<frame::plain_batch>> &&
                  Surface<frame_surface<frame::checked_batch>>,
              "a surface of the bitmap access does not provide what gfx13/access/bitmap_access_contract.h lists");
#else
static_assert(Surface<segment_surface>,
              "a surface of the bitmap access does not provide what gfx13/access/bitmap_access_contract.h lists");
#endif
static_assert(Access<built_access>, "the bitmap access does not provide what gfx13/access/bitmap_access_contract.h lists");
}  // namespace bitmap_access
#endif
