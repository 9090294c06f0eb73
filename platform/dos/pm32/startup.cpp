// Start-up and end of a pm32 program under the DPMI host: static
// constructors, linear_selector (base 0, limit 4 GiB - 1), the command line,
// main, and the exit status through int 21h 4Ch.
#include <stddef.h>
#include <stdint.h>

#include "platform/dos/pm32/conventional_memory.h"
#include "platform/dos/pm32/dpmi.h"
#include "platform/targets/pm32.h"

int main(int argc, char** argv);

extern "C" {
uint16_t linear_selector = 0;
[[noreturn]] void pm32_start();

using init_function = void (*)();
extern init_function __init_array_start[], __init_array_end[], __fini_array_start[], __fini_array_end[];
}

// The host enters here with DS = ES = SS and the stack set up.
asm(".section .text.start, \"ax\"\n"
    ".globl _start\n"
    "_start:\n"
    "  fninit\n"
    "  call pm32_start\n");

namespace pm32 {

uint32_t program_base = 0;

namespace {

constexpr unsigned kMaxArguments = 32;
constexpr uint16_t kCommandTail = 0x80;  // length byte, then the text, in the PSP
constexpr uint8_t DOS_GET_PSP = 0x62;

char command_tail[128];
char* arguments[kMaxArguments + 1];
char program_name[] = "";

void make_linear_selector() {
    linear_selector = 0;
    const dpmi::result r = dpmi::allocate_descriptors(1);
    if (r.failed) return;
    linear_selector = r.ax;
    dpmi::set_segment_limit(linear_selector, 0xFFFFFFFFu);
}

void release_linear_selector() {
    asm volatile("movw %w0, %%fs" : : "r"(0));
    if (linear_selector != 0) dpmi::free_descriptor(linear_selector);
    linear_selector = 0;
}

uint8_t linear_peekb(uint32_t address) {
    uint8_t value;
    asm volatile("movw %w1, %%gs\n\tmovb %%gs:(%2), %0\n\tmovw %w3, %%gs"
                 : "=&q"(value) : "r"(linear_selector), "r"(address), "r"(0));
    return value;
}

// The PSP's command tail, split at blanks.
int parse_command_line() {
    int argc = 0;
    arguments[argc++] = program_name;
    if (linear_selector != 0) {
        rm_call_regs regs{};
        regs.eax = DOS_GET_PSP << 8;
        dpmi::simulate_interrupt(INT_DOS, &regs);
        const uint32_t psp = uint32_t(uint16_t(regs.ebx)) << 4;
        unsigned length = linear_peekb(psp + kCommandTail);
        if (length > sizeof command_tail - 1) length = sizeof command_tail - 1;
        for (unsigned i = 0; i < length; ++i) command_tail[i] = char(linear_peekb(psp + kCommandTail + 1 + i));
        command_tail[length] = 0;
        char* p = command_tail;
        while (argc < int(kMaxArguments)) {
            while (*p == ' ' || *p == '\t') *p++ = 0;
            if (*p == 0 || *p == '\r') break;
            arguments[argc++] = p;
            while (*p != 0 && *p != ' ' && *p != '\t' && *p != '\r') ++p;
            if (*p == '\r') *p = 0;
        }
    }
    arguments[argc] = nullptr;
    return argc;
}

[[noreturn]] void exit_to_dos(int status) {
    asm volatile("int $0x21" : : "a"(uint32_t(0x4C00 | (status & 0xFF))));
    __builtin_unreachable();
}

}  // namespace
}  // namespace pm32

extern "C" void pm32_start() {
    uint16_t data_selector;
    asm("movw %%ds, %w0" : "=r"(data_selector));
    const dpmi::result base = dpmi::get_segment_base(data_selector);
    pm32::program_base = uint32_t(base.cx) << 16 | base.dx;

    for (init_function* f = __init_array_start; f != __init_array_end; ++f) (*f)();
    pm32::make_linear_selector();
    const int argc = pm32::parse_command_line();
    const int status = main(argc, pm32::arguments);
    for (init_function* f = __fini_array_end; f != __fini_array_start;) (*--f)();
    pm32::release_linear_selector();
    pm32::exit_to_dos(status);
}
