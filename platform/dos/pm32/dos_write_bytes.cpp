// DOS write (interrupt 21h, function 40h) from protected mode, through the
// DPMI host's 0300h: the text goes to DOS through the transfer buffer in
// conventional memory, a buffer's worth at a time. A part DOS refuses or
// writes short ends the write.
#include "platform/dos/dos_write.h"

#include "platform/dos/pm32/conventional_memory.h"
#include "platform/dos/pm32/dpmi.h"
#include "pc/constants.h"

extern "C" int dos_write_bytes(uint16_t handle, const char* text, unsigned length) {
    while (length > 0) {
        const unsigned part = length < pm32::kTransferBytes ? length : pm32::kTransferBytes;
        pm32::real_address at;
        if (!pm32::to_real_mode(text, part, at)) return 0;  // no buffer: nowhere to write from
        rm_call_regs regs{};
        regs.eax = DOS_WRITE_HANDLE << 8;
        regs.ebx = handle;
        regs.ecx = part;
        regs.edx = at.offset;
        regs.ds = at.segment;
        if (dpmi::simulate_interrupt(INT_DOS, &regs).failed || (regs.flags & FLAG_CARRY) != 0 ||
            uint16_t(regs.eax) != part)
            return 0;
        text += part;
        length -= part;
    }
    return 1;
}
