// A software interrupt on DOS in real mode: the real `int` instruction, with
// the interrupt number chosen at run time. The number picks one of 256 stubs
// (`int n`, return), so no code is written at run time.
#pragma once
#include <cstdint>

#include "pc/constants.h"

namespace platform {

// The registers an interrupt takes and returns, and the flags it returned.
// BP, ES and DS are loaded as the frame holds them; program_segment() is the
// DS of a buffer in the program's own memory.
struct interrupt_frame {
    uint16_t ax, bx, cx, dx, si, di, flags;
    uint16_t bp, es, ds;
};

constexpr uint16_t kCarryFlag = FLAG_CARRY;

inline uint16_t program_segment() {
    uint16_t ds;
    __asm__("movw %%ds, %0" : "=r"(ds));
    return ds;
}

// in: AL number, EDX frame; keeps EBP, DS and ES (= DS) as they were
extern "C" void dos_raise_interrupt();

inline void raise_interrupt(uint8_t number, interrupt_frame& frame) {
    uint32_t eax = number;
    interrupt_frame* edx = &frame;
    __asm__ __volatile__("calll dos_raise_interrupt"
                         : "+a"(eax), "+d"(edx)
                         :
                         : "ebx", "ecx", "esi", "edi", "memory", "cc");
}

}  // namespace platform
