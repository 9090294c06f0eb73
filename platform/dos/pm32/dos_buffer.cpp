// DOS's buffers on pm32: the program lies above 1 MB, so its bytes pass
// through the transfer buffer the start-up took in conventional memory.
#include "platform/libc/dos_buffer.h"

#include "platform/dos/pm32/conventional_memory.h"

namespace dos_buffer {

unsigned capacity() { return pm32::transfer_buffer() != nullptr ? pm32::kTransferBytes : 0; }

bool hand_out(const void* data, unsigned size, unsigned at, real_address& where) {
    char* buffer = static_cast<char*>(pm32::transfer_buffer());
    if (buffer == nullptr || at + size > pm32::kTransferBytes) return false;
    __builtin_memcpy(buffer + at, data, size);
    where = {pm32::transfer_segment, uint16_t(at)};
    return true;
}

bool room_for(void*, unsigned size, real_address& where) {
    if (pm32::transfer_buffer() == nullptr || size > pm32::kTransferBytes) return false;
    where = {pm32::transfer_segment, 0};
    return true;
}

void take_back(void* data, unsigned count) { __builtin_memcpy(data, pm32::transfer_buffer(), count); }

}  // namespace dos_buffer
