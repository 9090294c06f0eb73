// The end of a DOS program: int 21h AH = 4Ch with the exit status in AL. In
// real mode the start-up's hook on interrupt 21h gives its vectors back on the
// way; on pm32 the DPMI host takes the call and ends the program.
#pragma once
#include <stdint.h>

#include "pc/constants.h"

namespace platform {

// DOS keeps the low byte of `status`.
[[noreturn]] inline void dos_exit(int status) {
    __asm__ __volatile__("int %[dos]" : : [dos] "i"(INT_DOS), "a"(uint32_t((DOS_EXIT << 8) | (status & 0xFF))));
    __builtin_unreachable();
}

}  // namespace platform
