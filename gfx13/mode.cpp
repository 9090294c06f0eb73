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
// count and branch are shared by many stores: what is left per store is the
// store, or the call with its address. Where the stores are in place (pm32)
// a turn holds 64 of them (16000 is a multiple of 64), so that the count and
// branch cost a twentieth of the stores; where each is a call, sixteen (32000
// is a multiple of 16), which keeps the small models' code short.
#if GFX13_PROTECTED_MODE
#define GFX13_CLEAR_LOOP _Pragma("GCC unroll 64")
#else
#define GFX13_CLEAR_LOOP _Pragma("GCC unroll 16")
#endif

void clear_screen(uint8_t colour) {
    const frame::unit_t fill = frame::fill_value(colour);
    frame::with_batch([=](const auto& batch) {
        GFX13_CLEAR_LOOP
        for (frame::offset_t offset = 0; offset < FRAME_BYTES; offset += sizeof(frame::unit_t))
            frame::store_unit(batch, offset, fill);
    });
}
}
