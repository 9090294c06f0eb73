// The probe's output file on DOS from protected mode: create, write and close
// through interrupt 21h by the DPMI host's 0300h. Names and bytes go to DOS
// through the transfer buffer in conventional memory.
#include "dump_file.h"
#include "platform/dos/pm32/conventional_memory.h"
#include "platform/dos/pm32/dpmi.h"
#include "pc/constants.h"

namespace {

uint16_t handle;
bool failed;

bool dos_call(uint8_t function, uint16_t bx, uint16_t cx, const void* data, unsigned size, uint16_t& ax) {
    rm_call_regs regs{};
    regs.eax = uint32_t(function) << 8;
    regs.ebx = bx;
    regs.ecx = cx;
    if (data) {
        pm32::real_address at;
        if (!pm32::to_real_mode(data, size, at)) return false;
        regs.ds = at.segment;
        regs.edx = at.offset;
    }
    dpmi::simulate_interrupt(INT_DOS, &regs);
    ax = uint16_t(regs.eax);
    return (regs.flags & 1) == 0;
}

}  // namespace

bool dump_open(const char* name) {
    failed = !dos_call(DOS_CREATE_FILE, 0, 0, name, __builtin_strlen(name) + 1, handle);
    return !failed;
}

void dump_write(const void* bytes, unsigned count) {
    uint16_t written;
    const uint8_t* at = static_cast<const uint8_t*>(bytes);
    while (!failed && count > 0) {
        const unsigned part = count < pm32::kTransferBytes ? count : pm32::kTransferBytes;
        if (!dos_call(DOS_WRITE_HANDLE, handle, uint16_t(part), at, part, written) || written != part) failed = true;
        at += part;
        count -= part;
    }
}

bool dump_close() {
    uint16_t ignored;
    if (!dos_call(DOS_CLOSE_FILE, handle, 0, nullptr, 0, ignored)) failed = true;
    return !failed;
}
