// The probe's output file on DOS from protected mode: create, write and close
// through interrupt 21h by the DPMI host's 0300h. Names and bytes lie in the
// program's own memory, which is conventional memory.
#include "dump_file.h"
#include "platform/dos/pm32/conventional_memory.h"
#include "platform/dos/pm32/dpmi.h"
#include "pc/constants.h"

namespace {

uint16_t handle;
bool failed;

bool dos_call(uint8_t function, uint16_t bx, uint16_t cx, const void* data, uint16_t& ax) {
    rm_call_regs regs{};
    regs.eax = uint32_t(function) << 8;
    regs.ebx = bx;
    regs.ecx = cx;
    if (data) {
        const pm32::real_address at = pm32::real_address_of(data);
        regs.ds = at.segment;
        regs.edx = at.offset;
    }
    dpmi::simulate_interrupt(INT_DOS, &regs);
    ax = uint16_t(regs.eax);
    return (regs.flags & 1) == 0;
}

}  // namespace

bool dump_open(const char* name) {
    failed = !dos_call(DOS_CREATE_FILE, 0, 0, name, handle);
    return !failed;
}

void dump_write(const void* bytes, unsigned count) {
    uint16_t written;
    if (failed) return;
    if (!dos_call(DOS_WRITE_HANDLE, handle, uint16_t(count), bytes, written) || written != count) failed = true;
}

bool dump_close() {
    uint16_t ignored;
    if (!dos_call(DOS_CLOSE_FILE, handle, 0, nullptr, ignored)) failed = true;
    return !failed;
}
