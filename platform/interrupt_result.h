// What a library call reads back from an interrupt: the four general registers.
#pragma once
#include <cstdint>

namespace platform {

struct interrupt_result {
    uint16_t ax, bx, cx, dx;
};

}  // namespace platform
