#include "gfx13/access/frame_access.h"
#include "gfx13/gfx13.h"
#include "pc/constants.h"
#include "platform/target.h"

extern "C" {

// Bit 7 of AL is clear, so the BIOS also clears the new mode's display memory.
void set_mode13(void) { platform::interrupt_ax(INT_VIDEO_BIOS, VIDEO_SET_MODE_13H); }

void set_textmode(void) { platform::interrupt_ax(INT_VIDEO_BIOS, VIDEO_SET_MODE_TEXT); }

// A plain loop of single stores of the target's unit, ascending, covering
// offsets 0 to 63999 once and nothing beyond. Unrolled, so that the loop's own
// count and branch are shared by sixteen stores (16000 and 32000 are both
// multiples of 16): what is left per store is the store, or the call with its
// address.
void clear_screen(uint8_t colour) {
    const frame::unit_t fill = frame::fill_value(colour);
    frame::with_batch([=](const auto& batch) {
#pragma GCC unroll 16
        for (frame::offset_t offset = 0; offset < FRAME_BYTES; offset += sizeof(frame::unit_t))
            frame::store_unit(batch, offset, fill);
    });
}
}
