// Conventional memory for handing data to real mode. The DPMI host loads the
// program above 1 MB, out of real mode's reach, so what DOS or the BIOS must
// read goes through a transfer buffer: a DOS memory block the start-up takes
// (int 21h AH = 48h) before the static constructors run. The program's data
// descriptor reaches all 4 GB from its base, so the buffer is also a plain
// pointer of the program's.
#pragma once
#include <stddef.h>
#include <stdint.h>

namespace pm32 {

extern uint32_t program_base;       // linear address of the program's offset 0; set by the start-up
extern uint16_t transfer_segment;   // the buffer's paragraph, 0 if DOS had no memory for it
constexpr unsigned kTransferBytes = 0x1000;

struct real_address {
    uint16_t segment, offset;
};

// The buffer as a pointer of the program's (nullptr without one).
inline void* transfer_buffer() {
    if (transfer_segment == 0) return nullptr;
    return reinterpret_cast<void*>(uintptr_t((uint32_t(transfer_segment) << 4) - program_base));
}

// Up to kTransferBytes of the program's into the buffer, and its real-mode
// address. False (nothing copied) if there is no buffer or the bytes do not fit.
inline bool to_real_mode(const void* data, size_t size, real_address& at) {
    void* buffer = transfer_buffer();
    if (buffer == nullptr || size > kTransferBytes) return false;
    __builtin_memcpy(buffer, data, size);
    at = {transfer_segment, 0};
    return true;
}

}  // namespace pm32
