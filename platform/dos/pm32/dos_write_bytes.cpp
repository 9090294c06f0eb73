// DOS write (interrupt 21h, function 40h) from protected mode, through the
// DPMI host's 0300h: the text lies in the program's own memory, which is
// conventional memory, so its real-mode address is handed over as it is.
#include "platform/dos/dos_write.h"

#include "platform/dos/pm32/conventional_memory.h"
#include "platform/dos/pm32/dpmi.h"
#include "platform/pc_constants.h"

namespace {
constexpr unsigned kLargestWrite = 0xFFF0;  // what one segment:offset reaches from any start
}

extern "C" void dos_write_bytes(uint16_t handle, const char* text, unsigned length) {
    while (length > 0) {
        const unsigned part = length < kLargestWrite ? length : kLargestWrite;
        const pm32::real_address at = pm32::real_address_of(text);
        rm_call_regs regs{};
        regs.eax = DOS_WRITE_HANDLE << 8;
        regs.ebx = handle;
        regs.ecx = part;
        regs.edx = at.offset;
        regs.ds = at.segment;
        dpmi::simulate_interrupt(INT_DOS, &regs);
        text += part;
        length -= part;
    }
}
