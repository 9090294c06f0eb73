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
