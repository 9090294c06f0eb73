// The frame address of an offset in the form of the target under test, and
// what the target's clear is expected to do.
#pragma once
#include <cstdint>
#include <string_view>

#include "gfx13/gfx13.h"

namespace target {

constexpr std::string_view name = GFX13_TARGET_NAME;
constexpr bool protected_mode = GFX13_PROTECTED_MODE;
constexpr unsigned clear_store_width = protected_mode ? 4 : 2;

inline void pokeb(uint32_t offset, uint8_t v) {
#if GFX13_SPLIT_FAR_ADDRESS
    far_pokeb(0xA000, uint16_t(offset), v);
#elif GFX13_PROTECTED_MODE
    far_pokeb(0xA0000 + offset, v);
#else
    far_pokeb(0xA0000000u + offset, v);
#endif
}

inline uint8_t peekb(uint32_t offset) {
#if GFX13_SPLIT_FAR_ADDRESS
    return far_peekb(0xA000, uint16_t(offset));
#elif GFX13_PROTECTED_MODE
    return far_peekb(0xA0000 + offset);
#else
    return far_peekb(0xA0000000u + offset);
#endif
}

inline void pokew(uint32_t offset, uint16_t v) {
#if GFX13_SPLIT_FAR_ADDRESS
    far_pokew(0xA000, uint16_t(offset), v);
#elif GFX13_PROTECTED_MODE
    far_pokew(0xA0000 + offset, v);
#else
    far_pokew(0xA0000000u + offset, v);
#endif
}

inline uint16_t peekw(uint32_t offset) {
#if GFX13_SPLIT_FAR_ADDRESS
    return far_peekw(0xA000, uint16_t(offset));
#elif GFX13_PROTECTED_MODE
    return far_peekw(0xA0000 + offset);
#else
    return far_peekw(0xA0000000u + offset);
#endif
}

}  // namespace target
