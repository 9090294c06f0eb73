// The program's environment, as the start-up found it: the PSP names its
// block of NAME=value strings in conventional memory, which each mode reads
// its own way.
#pragma once
#include <stdint.h>

struct dos_conventional_memory {
    uint16_t psp;  // 0 where the mode cannot read conventional memory
    uint8_t (*read_byte)(uint16_t segment, uint16_t offset);
};
// Set by the start-up before the program's main.
extern dos_conventional_memory dos_program_memory;

extern "C" char* getenv(const char* name) noexcept;
