// What a library call hands to and reads back from an interrupt: the four
// general registers, or for services that take or return a far address (DOS
// memory blocks, the video BIOS's font) the whole real-mode set.
#pragma once
#include <cstdint>

namespace platform {

struct interrupt_result {
    uint16_t ax, bx, cx, dx;
};

// Every register is loaded as given, segments included; after the call each
// holds what the service returned, and `carry` its carry flag.
struct interrupt_registers {
    uint16_t ax = 0, bx = 0, cx = 0, dx = 0, si = 0, di = 0, bp = 0, es = 0, ds = 0;
    bool carry = false;
};

}  // namespace platform
