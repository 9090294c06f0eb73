// Plain host memory laid out as the PC's first megabyte, and the stores the
// yardsticks make into it: what the library does with the emulation's cost
// taken away. Stores are volatile so that the compiler keeps each one as
// written (one store per unit, none merged or dropped), as the library's are.
#pragma once
#include <cstdint>

#include "gfx13/gfx13.h"
#include "pc/constants.h"

namespace plain {

constexpr uint32_t kMemorySize = 0x100000;

// Allocated at start-up, as the machine's own memory is, and reached through
// this pointer; `memory_end` is how far a store may reach, a value known at
// run time, so that the check a floor makes is really made (against a
// constant the compiler would drop it for segment A000h).
extern uint8_t* const memory;
extern uint32_t memory_end;

inline volatile uint8_t* frame() { return memory + VIDEO_LINEAR_BASE; }

// The library's arithmetic for a pixel: the offset from two shifts and an
// addition, in 32 bits (pm32) or wrapped to 16 (the real-mode targets).
inline uint32_t pixel_offset_32(uint16_t x, uint16_t y) { return (uint32_t(y) << 8) + (uint32_t(y) << 6) + x; }
inline uint16_t pixel_offset_16(uint16_t x, uint16_t y) { return uint16_t((y << 8) + (y << 6) + x); }

inline bool on_screen(uint16_t x, uint16_t y) { return x < SCREEN_WIDTH && y < SCREEN_HEIGHT; }

// The call-per-store floor of the real-mode targets, out of line (its own
// file, so that no caller can inline or specialise it): form the linear
// address from segment:offset, check it once, store. The address comes in the
// target's form: one segment:offset value, or segment and offset apart.
void store_word(uint32_t address, uint16_t value);
void store_word(uint16_t segment, uint16_t offset, uint16_t value);
void store_byte(uint32_t address, uint8_t value);
void store_byte(uint16_t segment, uint16_t offset, uint8_t value);

// One pixel as put_pixel_ns does it, in a file of its own (plain_pixel.cpp):
// skip what lies outside the frame, form A000h:offset in the target's address
// form and hand it to store_byte above, a second out-of-line call that
// makes the store. Two calls per pixel, as the library's path has.
void store_pixel(uint16_t x, uint16_t y, uint8_t colour);

}  // namespace plain
