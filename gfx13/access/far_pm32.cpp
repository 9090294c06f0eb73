// Each operation loads linear_selector into FS itself, then accesses the given
// linear address through it.
#include "gfx13/access/frame_pm32.h"

extern "C" {

// The address is linear, not a frame offset, so nothing is added here: pixel (10, 2) has to arrive
// as A0000h + 650 = A028Ah.
void far_pokeb(uint32_t address, uint8_t value) {
    frame::establish();
    platform::fs_store<uint8_t>(address, value);
}

void far_pokew(uint32_t address, uint16_t value) {
    // Has to precede the store, which goes through whatever FS holds at that moment.
    frame::establish();
    platform::fs_store<uint16_t>(address, value);
}

void far_pokel(uint32_t address, uint32_t value) {
    frame::establish();
    platform::fs_store<uint32_t>(address, value);
}

uint8_t far_peekb(uint32_t address) {
    frame::establish();
    return platform::fs_load<uint8_t>(address);
}

// real_peekw relies on the load of FS in here, as it calls no establish() itself.
uint16_t far_peekw(uint32_t address) {
    frame::establish();
    return platform::fs_load<uint16_t>(address);
}

uint32_t far_peekl(uint32_t address) {
    frame::establish();
    return platform::fs_load<uint32_t>(address);
}
}
