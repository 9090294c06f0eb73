// The probe's output file on DOS: create, write and close through interrupt 21h.
#include "dump_file.h"
#include "platform/dos/interrupt_call.h"
#include "pc/constants.h"

namespace {

uint16_t handle;
// Once set, it turns later writes into nothing and stays set until the next dump_open.
bool failed;

// DOS reports failure in the carry flag; the frame comes back with the results.
bool dos_call(platform::interrupt_frame& frame) {
    platform::raise_interrupt(INT_DOS, frame);
    return (frame.flags & platform::kCarryFlag) == 0;
}

// Only the offset; each frame carries program_segment() to go with it.
uint16_t near_address(const void* p) { return uint16_t(uintptr_t(p)); }

}  // namespace

bool dump_open(const char* name) {
    platform::interrupt_frame frame = {DOS_CREATE_FILE << 8, 0, 0, near_address(name), 0, 0, 0,
                                        0, 0, platform::program_segment()};
    failed = !dos_call(frame);
    handle = frame.ax;
    return !failed;
}

void dump_write(const void* bytes, unsigned count) {
    if (failed) return;
    platform::interrupt_frame frame = {DOS_WRITE_HANDLE << 8, handle, uint16_t(count), near_address(bytes), 0, 0, 0,
                                        0, 0, platform::program_segment()};
    // On a full disk DOS writes fewer bytes without setting carry, so the count is compared too.
    if (!dos_call(frame) || frame.ax != count) failed = true;
}

bool dump_close() {
    platform::interrupt_frame frame = {DOS_CLOSE_FILE << 8, handle, 0, 0, 0, 0, 0, 0, 0, platform::program_segment()};
    if (!dos_call(frame)) failed = true;
    return !failed;
}
