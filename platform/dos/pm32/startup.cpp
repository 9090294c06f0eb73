// Start-up and end of a pm32 program under the DPMI host: linear_selector
// (base 0, limit 4 GiB - 1) and the transfer buffer before the static
// constructors, then the program's life as program_run.h has it, with
// conventional memory read through linear_selector and, last, its release
// after FS has been cleared.
#include <stdint.h>

#include "platform/dos/pm32/conventional_memory.h"
#include "platform/dos/pm32/dpmi.h"
#include "platform/dos/program_run.h"
#include "pc/constants.h"
#include "platform/target_calls/pm32_calls.h"

extern "C" {
uint16_t linear_selector = 0;
[[noreturn]] void pm32_start();
}

// The host enters here with DS = ES = SS, the stack set up and .bss zeroed
// (the heap and the stack hold whatever the memory held before).
__asm__(".section .text.start, \"ax\"\n"
        ".globl _start\n"
        "_start:\n"
        "  cld\n"
        "  fninit\n"
        "  call pm32_start\n"
        "  .text\n");

namespace pm32 {

uint32_t program_base = 0;
uint16_t transfer_segment = 0;

namespace {

void make_linear_selector() {
    linear_selector = 0;
    const dpmi::result r = dpmi::allocate_descriptors(1);
    if (r.failed) return;
    linear_selector = r.ax;
    dpmi::set_segment_limit(linear_selector, 0xFFFFFFFFu);
}

// Straight from DOS rather than through 0100h: the buffer lives as long as
// the program, and the program's descriptors stay all its own.
void take_transfer_buffer() {
    rm_call_regs regs{};
    regs.eax = DOS_ALLOCATE_MEMORY << 8;
    regs.ebx = kTransferBytes / 16;
    dpmi::simulate_interrupt(INT_DOS, &regs);
    transfer_segment = (regs.flags & 1) ? 0 : uint16_t(regs.eax);
}

void release_linear_selector() {
    __asm__ __volatile__("movw %w0, %%fs" : : "r"(0));
    if (linear_selector != 0) dpmi::free_descriptor(linear_selector);
    linear_selector = 0;
}

// Conventional memory outside the program, read through GS: FS belongs to the
// library's frame access.
uint8_t linear_peekb(uint32_t address) {
    uint8_t value;
    __asm__ __volatile__("movw %w1, %%gs\n\tmovb %%gs:(%2), %0\n\tmovw %w3, %%gs"
                         : "=&q"(value)
                         : "r"(linear_selector), "r"(address), "r"(0));
    return value;
}

struct mode {
    // Without linear_selector nothing of conventional memory can be read.
    static uint16_t program_segment_prefix() {
        if (linear_selector == 0) return 0;
        rm_call_regs regs{};
        regs.eax = DOS_GET_PSP_ADDRESS << 8;
        dpmi::simulate_interrupt(INT_DOS, &regs);
        return uint16_t(regs.ebx);
    }
    static uint8_t read_byte(uint16_t segment, uint16_t offset) {
        return linear_peekb((uint32_t(segment) << 4) + offset);
    }
    static void release() { release_linear_selector(); }
};

}  // namespace
}  // namespace pm32

extern "C" void pm32_start() {
    uint16_t data_selector;
    __asm__("movw %%ds, %w0" : "=r"(data_selector));
    const dpmi::result base = dpmi::get_segment_base(data_selector);
    pm32::program_base = uint32_t(base.cx) << 16 | base.dx;

    // Before the static constructors: a global object may draw in its constructor.
    pm32::make_linear_selector();
    pm32::take_transfer_buffer();
    platform::program_run<pm32::mode>();
}
