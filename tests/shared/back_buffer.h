// A back buffer in the target's own form, for the tests and the DOS probe:
// program memory on pm32, a block of DOS memory on the real-mode targets,
// written through the access operations on its segment.
#pragma once
#include <stdint.h>

#include "gfx13/frame_buffer.h"
#include "gfx13/gfx13.h"
#include "probe_pictures.h"

namespace test_buffer {

#if GFX13_PROTECTED_MODE
inline uint8_t storage[FRAME_BYTES];
inline back_buffer_t make() { return storage; }
inline void release(back_buffer_t) {}
inline void poke(back_buffer_t, uint16_t offset, uint8_t value) { storage[offset] = value; }
#else
inline back_buffer_t make() { return frame_buffer_alloc(); }
inline void release(back_buffer_t segment) { frame_buffer_free(segment); }
#if GFX13_SPLIT_FAR_ADDRESS
inline void poke(back_buffer_t segment, uint16_t offset, uint8_t value) { far_pokeb(segment, offset, value); }
#else
inline void poke(back_buffer_t segment, uint16_t offset, uint8_t value) {
    far_pokeb(uint32_t(segment) << 16 | offset, value);
}
#endif
#endif

using probe::pattern;

inline void fill(back_buffer_t buffer) {
    for (uint16_t offset = 0; offset < FRAME_BYTES; ++offset) poke(buffer, offset, pattern(offset));
}

}  // namespace test_buffer
