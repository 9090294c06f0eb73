// DOS's buffers on the host: the program's bytes are host memory, which the
// emulated DOS cannot see, so they pass through the top 4 KB of the emulated
// program's own 64 KB block, which nothing else of the machine uses. Every
// target copies, so a real-mode client's large read is cut into the same
// pieces a pm32 one's is.
#include "platform/libc/dos_buffer.h"

#include <cstring>

#include "emu/dos/dos_memory.h"
#include "platform/host/program_thread.h"

namespace dos_buffer {

namespace {

constexpr unsigned kBytes = 0x1000;
constexpr uint16_t kSegment = emu::DosMemory::kProgramSegment + (emu::DosMemory::kProgramParagraphs - kBytes / 16);

uint8_t* buffer() { return platform::program_machine().memory.bytes() + (uint32_t(kSegment) << 4); }

}  // namespace

unsigned capacity() { return kBytes; }

bool hand_out(const void* data, unsigned size, unsigned at, real_address& where) {
    if (at + size > kBytes) return false;
    std::memcpy(buffer() + at, data, size);
    where = {kSegment, uint16_t(at)};
    return true;
}

bool room_for(void*, unsigned size, real_address& where) {
    if (size > kBytes) return false;
    where = {kSegment, 0};
    return true;
}

void take_back(void* data, unsigned count) { std::memcpy(data, buffer(), count); }

}  // namespace dos_buffer
