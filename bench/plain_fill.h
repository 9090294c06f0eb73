// The yardstick every benchmark is read against: plain stores into ordinary
// host memory, one store per unit, that the compiler may not merge or drop.
#pragma once
#include <cstddef>
#include <cstdint>

template <class T>
inline void plain_fill(volatile T* memory, size_t count, T value) {
    for (size_t i = 0; i < count; ++i) memory[i] = value;
}
