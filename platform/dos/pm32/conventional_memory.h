// The program's own memory as real mode sees it. The DPMI host loads the
// program into conventional memory at a paragraph boundary, so any pointer of
// the program is also a real-mode segment:offset, which DOS and the BIOS can
// be handed through int 31h 0300h.
#pragma once
#include <stdint.h>

namespace pm32 {

extern uint32_t program_base;  // linear address of the program's offset 0; set by the start-up

struct real_address {
    uint16_t segment, offset;
};

inline real_address real_address_of(const void* p) {
    const uint32_t linear = program_base + uint32_t(reinterpret_cast<uintptr_t>(p));
    return {uint16_t(linear >> 4), uint16_t(linear & 15)};
}

}  // namespace pm32
