// DOS's buffers in real mode: the program's data lies in its own segment, so
// DOS reads and writes it in place at DS:offset.
#include "platform/libc/dos_buffer.h"

namespace dos_buffer {

namespace {

uint16_t data_segment() {
    uint16_t ds;
    __asm__("movw %%ds, %0" : "=r"(ds));
    return ds;
}

}  // namespace

// Below 64 KB, so that CX holds it; any block of the program's fits.
unsigned capacity() { return 0xFE00; }

bool hand_out(const void* data, unsigned, unsigned, real_address& where) {
    where = {data_segment(), uint16_t(uintptr_t(data))};
    return true;
}

bool room_for(void* data, unsigned, real_address& where) {
    where = {data_segment(), uint16_t(uintptr_t(data))};
    return true;
}

void take_back(void*, unsigned) {}

}  // namespace dos_buffer
