/*
 * Sends bytes to a DOS handle in pieces, one simulated real-mode interrupt for each, with DS:DX
 * naming the piece's address.
 */
#include "platform/dos/pm32/dos_output.h"

#include "platform/dos/pm32/conventional_memory.h"
#include "platform/dos/pm32/dpmi.h"

namespace pm32 {

namespace {
constexpr uint8_t DOS_WRITE = 0x40;
constexpr uint32_t kLargestWrite = 0xFFF0;  // one segment:offset reaches this far from any start
}

void dos_write(uint16_t handle, const char* text, uint32_t length) {
    while (length > 0) {
        // A length of 18000h goes out as FFF0h bytes and then 8010h; zero makes no call.
        const uint32_t part = length < kLargestWrite ? length : kLargestWrite;
        const real_address at = real_address_of(text);
        rm_call_regs regs{};
        regs.eax = DOS_WRITE << 8;
        regs.ebx = handle;
        regs.ecx = part;
        regs.edx = at.offset;
        regs.ds = at.segment;
        dpmi::simulate_interrupt(INT_DOS, &regs);
        text += part;
        length -= part;
    }
}

}  // namespace pm32
