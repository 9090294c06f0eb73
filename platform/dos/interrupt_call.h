// A software interrupt on DOS in real mode: the real `int` instruction, with
// the interrupt number chosen at run time. The number picks one of 256 stubs
// (`int n`, return), so no code is written at run time.
#pragma once
#include <cstdint>

namespace platform {

// The registers an interrupt takes and returns, and the flags it returned.
struct interrupt_frame {
    uint16_t ax, bx, cx, dx, si, di, flags;
};

constexpr uint16_t kCarryFlag = 0x0001;

extern "C" void dos_raise_interrupt();  // in: AL number, EDX frame; keeps EBP, DS, ES

inline void raise_interrupt(uint8_t number, interrupt_frame& frame) {
    uint32_t eax = number;
    interrupt_frame* edx = &frame;
    __asm__ __volatile__("calll dos_raise_interrupt"
                         : "+a"(eax), "+d"(edx)
                         :
                         : "ebx", "ecx", "esi", "edi", "memory", "cc");
}

}  // namespace platform
