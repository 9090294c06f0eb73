/*
 * Wraps two DOS calls, passing the block's segment from allocation to release; nothing is
 * remembered here, so the caller keeps it.
 */
#include "gfx13/frame_buffer.h"

#include "gfx13/gfx13.h"
#include "pc/constants.h"
#include "platform/target.h"

extern "C" {

uint16_t frame_buffer_alloc(void) {
    platform::interrupt_registers r;
    r.ax = DOS_ALLOCATE_MEMORY << 8;
    // DOS counts 16-byte paragraphs: 64000 / 16 = 4000, with no remainder.
    r.bx = FRAME_BYTES / PARAGRAPH_BYTES;
    platform::interrupt_call(INT_DOS, r);
    // With carry set, AX holds an error code, not a segment.
    return r.carry ? 0 : r.ax;
}

void frame_buffer_free(uint16_t segment) {
    if (segment == 0) return;
    platform::interrupt_registers r;
    r.ax = DOS_FREE_MEMORY << 8;
    r.es = segment;
    platform::interrupt_call(INT_DOS, r);
}
}
