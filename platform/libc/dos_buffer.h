// Where DOS finds a program's bytes for a call that takes a buffer by its
// real-mode address (DS:DX, ES:DI). Real mode on DOS hands over the program's
// own memory, since it lies in the program's segment; pm32 copies through the
// transfer buffer in conventional memory, and the host through a block of the
// emulated PC's conventional memory, since neither program's memory is where
// real-mode DOS can reach it. Each platform provides the bodies.
#pragma once
#include <stdint.h>

namespace dos_buffer {

struct real_address {
    uint16_t segment, offset;
};

// The most bytes one DOS call may move (0 without a buffer).
unsigned capacity();

// `size` bytes of the program's at `data`, `at` bytes into the buffer, where
// DOS can read them (at + size <= capacity()); false without a buffer.
bool hand_out(const void* data, unsigned size, unsigned at, real_address& where);

// Where DOS may write `size` bytes (<= capacity()) meant for `data`; once it
// has, take_back(data, count) puts the first `count` of them there.
bool room_for(void* data, unsigned size, real_address& where);
void take_back(void* data, unsigned count);

}  // namespace dos_buffer
