// Ends in a CPU exception, chosen by its argument: "divide" divides by zero,
// "opcode" executes an undefined instruction, "freed" loads a selector it has
// just given back to the host. Before the fault it prints the offset of the
// faulting instruction, which the host's message must name.
#include <stdint.h>

#include "platform/dos/pm32/dpmi.h"
#include "tests/dos/dpmi_print.h"

extern "C" char divide_instruction[], opcode_instruction[], freed_instruction[];

namespace {

void announce(const char* where) {
    dpmi_test::print("faulting instruction at ");
    dpmi_test::print_hex(uint32_t(reinterpret_cast<uintptr_t>(where)), 8);
    dpmi_test::print("\r\n");
}

[[gnu::noinline]] void divide_by_zero() {
    announce(divide_instruction);
    asm volatile("xorl %%ecx, %%ecx\n\t"
                 ".globl divide_instruction\n"
                 "divide_instruction:\n\t"
                 "divl %%ecx" : : : "eax", "ecx", "edx");
}

[[gnu::noinline]] void undefined_instruction() {
    announce(opcode_instruction);
    asm volatile(".globl opcode_instruction\n"
                 "opcode_instruction:\n\t"
                 "ud2");
}

[[gnu::noinline]] void load_freed_selector() {
    const dpmi::result s = dpmi::allocate_descriptors(1);
    dpmi::free_descriptor(s.ax);
    dpmi_test::print("selector ");
    dpmi_test::print_hex(s.ax, 4);
    dpmi_test::print(", ");
    announce(freed_instruction);
    asm volatile(".globl freed_instruction\n"
                 "freed_instruction:\n\t"
                 "movw %w0, %%gs" : : "r"(s.ax));
}

bool is(const char* a, const char* b) {
    while (*a != 0 && *a == *b) ++a, ++b;
    return *a == *b;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && is(argv[1], "divide")) divide_by_zero();
    if (argc == 2 && is(argv[1], "opcode")) undefined_instruction();
    if (argc == 2 && is(argv[1], "freed")) load_freed_selector();
    dpmi_test::print("no fault\r\n");
    return 0;
}
