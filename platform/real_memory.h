// Reading real-mode memory at segment:offset (the vector table, the BIOS data
// area, a BIOS's font) from any target: the drivers read the machine's tables
// here, below the library and its frame access. Real mode forms the 20-bit
// address itself; protected mode reaches the first megabyte as a DPMI client
// does, through linear_selector loaded into FS, at the address real mode would
// form. Without the selector nothing is reachable.
#pragma once
#include <cstdint>

#include "platform/memory.h"
#include "platform/target.h"

namespace platform {

#if GFX13_PROTECTED_MODE
inline bool real_memory_reachable() { return linear_selector != 0; }

inline uint32_t real_linear(uint16_t segment, uint16_t offset) {
    return ((uint32_t(segment) << 4) + offset) & 0xFFFFFu;
}

template <class T>
inline T real_peek(uint16_t segment, uint16_t offset) {
    load_fs(linear_selector);
    return fs_load<T>(real_linear(segment, offset));
}
#else
inline bool real_memory_reachable() { return true; }

template <class T>
inline T real_peek(uint16_t segment, uint16_t offset) {
    return real_load<T>(segment, offset);
}
#endif

inline uint8_t real_peekb(uint16_t segment, uint16_t offset) { return real_peek<uint8_t>(segment, offset); }
inline uint16_t real_peekw(uint16_t segment, uint16_t offset) { return real_peek<uint16_t>(segment, offset); }

}  // namespace platform
