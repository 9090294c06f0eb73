// The DPMI host's services (int 31h) as the pm32 platform calls them. Each
// call reports the carry flag; on failure AX holds the host's error code.
#pragma once
#include <stdint.h>

#include "pc/constants.h"
#include "platform/registers.h"

namespace dpmi {

struct result {
    bool failed;    // the carry flag
    uint16_t ax;    // selector, or the error code
    uint16_t cx, dx;
};

inline result call(uint16_t function, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0) {
    uint32_t a = function, b = bx, c = cx, d = dx;
    bool carry;
    asm volatile("int $0x31" : "+a"(a), "+b"(b), "+c"(c), "+d"(d), "=@ccc"(carry) : : "memory");
    return {carry, uint16_t(a), uint16_t(c), uint16_t(d)};
}

inline result allocate_descriptors(uint16_t count) { return call(DPMI_ALLOCATE_DESCRIPTORS, 0, count); }
inline result free_descriptor(uint16_t selector) { return call(DPMI_FREE_DESCRIPTOR, selector); }
inline result set_segment_limit(uint16_t selector, uint32_t limit) {
    return call(DPMI_SET_SEGMENT_LIMIT, selector, uint16_t(limit >> 16), uint16_t(limit));
}
inline result get_segment_base(uint16_t selector) { return call(DPMI_GET_SEGMENT_BASE, selector); }

// 0501h: a linear memory block of `size` bytes; its linear address, 0 if none.
inline uint32_t allocate_memory(uint32_t size) {
    uint32_t a = DPMI_ALLOCATE_MEMORY, b = size >> 16, c = size & 0xFFFF, si = 0, di = 0;
    bool carry;
    asm volatile("int $0x31" : "+a"(a), "+b"(b), "+c"(c), "+S"(si), "+D"(di), "=@ccc"(carry) : : "memory");
    return carry ? 0 : (b & 0xFFFF) << 16 | (c & 0xFFFF);
}

// 0502h: the block with that handle (0501h's linear address) given back;
// false if the host refused.
inline bool free_memory(uint32_t handle) {
    uint32_t a = DPMI_FREE_MEMORY, si = handle >> 16, di = handle & 0xFFFF;
    bool carry;
    asm volatile("int $0x31" : "+a"(a), "+S"(si), "+D"(di), "=@ccc"(carry) : : "memory");
    return !carry;
}

// 0300h: real-mode interrupt `number` with `regs` (ES = DS here, as GCC keeps
// it, so ES:EDI reaches the structure), no stack words copied.
inline result simulate_interrupt(uint8_t number, rm_call_regs* regs) {
    uint32_t a = DPMI_SIMULATE_REAL_MODE_INTERRUPT, b = number, c = 0;
    bool carry;
    asm volatile("int $0x31" : "+a"(a), "+b"(b), "+c"(c), "=@ccc"(carry) : "D"(regs) : "memory");
    return {carry, uint16_t(a), 0, 0};
}

}  // namespace dpmi
