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

// The address arguments of frame offset o: one value, or segment and offset.
#if GFX13_SPLIT_FAR_ADDRESS
#define FRAME_ADDRESS(o) uint16_t(0xA000), uint16_t(o)
#elif GFX13_PROTECTED_MODE
#define FRAME_ADDRESS(o) uint32_t(0xA0000u + (o))
#else
#define FRAME_ADDRESS(o) uint32_t(0xA0000000u + (o))
#endif

inline void pokeb(uint32_t offset, uint8_t v) { far_pokeb(FRAME_ADDRESS(offset), v); }
inline uint8_t peekb(uint32_t offset) { return far_peekb(FRAME_ADDRESS(offset)); }
inline void pokew(uint32_t offset, uint16_t v) { far_pokew(FRAME_ADDRESS(offset), v); }
inline uint16_t peekw(uint32_t offset) { return far_peekw(FRAME_ADDRESS(offset)); }

}  // namespace target
