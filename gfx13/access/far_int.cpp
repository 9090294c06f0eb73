#include "gfx13/access/int.h"
#include "platform/memory.h"

extern "C" {

void far_pokeb(uint16_t segment, uint16_t offset, uint8_t value) {
    platform::real_store<uint8_t>(segment, offset, value);
}

void far_pokew(uint16_t segment, uint16_t offset, uint16_t value) {
    platform::real_store<uint16_t>(segment, offset, value);
}

uint8_t far_peekb(uint16_t segment, uint16_t offset) { return platform::real_load<uint8_t>(segment, offset); }

uint16_t far_peekw(uint16_t segment, uint16_t offset) { return platform::real_load<uint16_t>(segment, offset); }
}
