#include "plain_memory.h"

namespace plain {

uint8_t* const memory = new uint8_t[kMemorySize]();
uint32_t memory_end = kMemorySize;

namespace {

// Where the check fails: wrap into the megabyte as the machine would. Out of
// line, as the library's checked path is; the benchmarks never reach it.
[[gnu::noinline]] void store_wrapped(uint32_t linear, unsigned width, uint32_t value) {
    for (unsigned i = 0; i < width; ++i) memory[(linear + i) & (kMemorySize - 1)] = uint8_t(value >> (8 * i));
}

template <class T>
inline void store(uint16_t segment, uint16_t offset, T value) {
    const uint32_t linear = (uint32_t(segment) << 4) + offset;
    typedef T __attribute__((may_alias)) unit;
    if (linear + sizeof(T) <= memory_end)
        *reinterpret_cast<volatile unit*>(memory + linear) = value;
    else
        store_wrapped(linear, sizeof(T), value);
}

}  // namespace

void store_word(uint32_t address, uint16_t value) { store<uint16_t>(uint16_t(address >> 16), uint16_t(address), value); }

void store_word(uint16_t segment, uint16_t offset, uint16_t value) { store<uint16_t>(segment, offset, value); }

void store_byte(uint32_t address, uint8_t value) { store<uint8_t>(uint16_t(address >> 16), uint16_t(address), value); }

void store_byte(uint16_t segment, uint16_t offset, uint8_t value) { store<uint8_t>(segment, offset, value); }

}  // namespace plain
