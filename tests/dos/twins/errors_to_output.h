// What a test program prints on standard error goes where standard output
// goes, so that the test sees its messages (int 21h 46h: handle 2 made a copy
// of handle 1). The same instruction in real mode and on pm32, where the DPMI
// host passes int 21h to DOS with the registers.
#pragma once
#include <stdint.h>

inline void errors_to_output() {
    uint32_t ax = 0x4600;
    __asm__ __volatile__("int $0x21" : "+a"(ax) : "b"(1), "c"(2) : "memory", "cc");
}
