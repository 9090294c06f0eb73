// Ends in a CPU exception in real mode, chosen by its argument: "divide"
// divides by zero, "opcode" executes an undefined instruction, "shared"
// raises vector 0Dh with IRQ 5 not in service (as a software interrupt, so
// that the case does not hang on whether the emulator faults a segment wrap),
// which must be taken for the exception. Before the fault it prints the CS:IP the message must name (for
// "shared" the instruction after the int, as the CPU pushes it). "exit"
// ends through int 21h AH = 4Ch itself, with status 7, past the start-up.
// "vectors" gives back the start-up's vectors and prints what the vector
// table then holds for each vector the start-up takes: the same in every run
// of a session unless a run left its own behind.
#include <stdint.h>

#include "platform/dos/real_mode_exceptions.h"
#include "platform/dos/segment_access.h"
#include "tests/dos/probes/dpmi_print.h"
#include "tests/dos/probes/fault_probe.h"

extern "C" char after_shared_vector[];

using dpmi_test::print;
using dpmi_test::print_hex;

// CS:IP, as the CPU pushes it.
void fault_probe::announce_fault(const char* where) {
    uint16_t cs;
    asm("movw %%cs, %0" : "=r"(cs));
    print("faulting instruction at ");
    print_hex(cs, 4);
    print(":");
    print_hex(uint32_t(reinterpret_cast<uintptr_t>(where)), 4);
    print("\r\n");
}

namespace {

[[gnu::noinline]] void shared_vector() {
    fault_probe::announce_fault(after_shared_vector);
    asm volatile("int $0x0D\n"
                 ".globl after_shared_vector\n"
                 "after_shared_vector:\n\t"
                 "nop" : : : "memory");
}

[[noreturn]] void exit_through_dos() {
    asm volatile("int $0x21" : : "a"(uint32_t(0x4C07)) : "memory");
    __builtin_unreachable();
}

void print_vectors() {
    real_mode_exceptions_remove();
    const uint8_t taken[] = {0x00, 0x05, 0x06, 0x07, 0x0C, 0x0D, 0x20, 0x21, 0x23, 0x24};
    for (uint8_t v : taken) {
        print_hex(v, 2);
        print(" ");
        print_hex(platform::segment_load<uint16_t>(0, uint16_t(v * 4 + 2)), 4);
        print(":");
        print_hex(platform::segment_load<uint16_t>(0, uint16_t(v * 4)), 4);
        print("\r\n");
    }
}

}  // namespace

int main(int argc, char** argv) {
    const fault_probe::fault_case cases[] = {{"divide", fault_probe::divide_by_zero<uint16_t>},
                                             {"opcode", fault_probe::undefined_instruction},
                                             {"shared", shared_vector},
                                             {"exit", exit_through_dos},
                                             {"vectors", print_vectors}};
    return fault_probe::run_named_case(argc, argv, cases);
}
