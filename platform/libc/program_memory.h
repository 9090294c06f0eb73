// The program's environment, as each platform finds it: the PSP names its
// block of NAME=value strings in conventional memory, which each mode (and
// the host, in the emulated PC) reads its own way.
#pragma once
#include <stdint.h>

struct dos_conventional_memory {
    uint16_t psp;  // 0 where the mode cannot read conventional memory
    uint8_t (*read_byte)(uint16_t segment, uint16_t offset);
};

// The program's PSP and a reader of conventional memory, for getenv.
dos_conventional_memory c_program_memory();
