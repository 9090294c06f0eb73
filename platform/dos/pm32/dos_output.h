// Bytes to a DOS file handle (int 21h 40h through int 31h 0300h), from the
// program's own memory, which lies in conventional memory.
#pragma once
#include <stdint.h>

namespace pm32 {

constexpr uint16_t kStandardOutput = 1;

void dos_write(uint16_t handle, const char* text, uint32_t length);

}  // namespace pm32
