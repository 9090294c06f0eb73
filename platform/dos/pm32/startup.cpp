// Start-up and end of a pm32 program under the DPMI host: linear_selector
// (base 0, limit 4 GiB - 1), static constructors, the arguments from
// the command tail, main, the exit handlers and the static objects'
// destructors, the release of linear_selector after FS has been cleared, and
// main's result as the exit status through int 21h 4Ch.
#include <stdint.h>

#include "platform/dos/command_line.h"
#include "platform/dos/exit_handlers.h"
#include "platform/dos/pm32/conventional_memory.h"
#include "platform/dos/pm32/dpmi.h"
#include "pc/constants.h"
#include "platform/targets/pm32.h"

int main(int argc, char** argv);

extern "C" {
uint16_t linear_selector = 0;
[[noreturn]] void pm32_start();

using init_function = void (*)();
extern init_function __init_array_start[], __init_array_end[], __fini_array_start[], __fini_array_end[];
}

// The host enters here with DS = ES = SS, the stack set up and the memory
// past the file zeroed.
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

constexpr uint8_t DOS_GET_PSP = 0x62;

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
uint16_t linear_peekw(uint32_t address) { return uint16_t(linear_peekb(address) | linear_peekb(address + 1) << 8); }

uint32_t psp_address() {
    rm_call_regs regs{};
    regs.eax = DOS_GET_PSP << 8;
    dpmi::simulate_interrupt(INT_DOS, &regs);
    return uint32_t(uint16_t(regs.ebx)) << 4;
}

// The program's path, from the environment the PSP names.
void program_path(uint32_t psp, char* path, unsigned capacity) {
    const uint32_t environment = uint32_t(linear_peekw(psp + PSP_ENVIRONMENT_SEGMENT)) << 4;
    path[0] = '\0';
    if (environment == 0) return;  // released by a resident program: no path to find
    environment_program_path([=](uint32_t at) { return linear_peekb(environment + at); }, path, capacity);
}

[[noreturn]] void dos_exit(int status) {
    __asm__ __volatile__("int %[dos]" : : [dos] "i"(INT_DOS), "a"(uint32_t((DOS_EXIT << 8) | (status & 0xFF))));
    __builtin_unreachable();
}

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
    for (init_function* f = __init_array_start; f != __init_array_end; ++f) (*f)();

    static char path[80];
    static char tail[128];
    static char words[128];
    constexpr int kMostArguments = 64;
    static char* argv[kMostArguments];
    unsigned length = 0;
    if (linear_selector != 0) {
        const uint32_t psp = pm32::psp_address();
        pm32::program_path(psp, path, sizeof path);
        length = pm32::linear_peekb(psp + PSP_COMMAND_TAIL);
        if (length > sizeof tail - 1) length = sizeof tail - 1;
        for (unsigned i = 0; i < length; ++i) tail[i] = char(pm32::linear_peekb(psp + PSP_COMMAND_TAIL + 1 + i));
    }
    argv[0] = path;
    const int argc = split_command_tail(tail, length, words, argv, 1, kMostArguments);

    const int status = main(argc, argv);
    dos_run_exit_handlers();
    for (init_function* f = __fini_array_end; f != __fini_array_start;) (*--f)();
    pm32::release_linear_selector();
    pm32::dos_exit(status);
}
