// What the CPU-exception probes of real mode and pm32 share: the faults that
// come the same way in either mode, and the choice of a case by the program's
// one argument. Each probe defines announce_fault, which prints the faulting
// instruction's address in its mode's form, as its exception message must
// name it.
#pragma once
#include <stdint.h>

#include "tests/dos/probes/dpmi_print.h"

extern "C" char divide_instruction[], opcode_instruction[];

namespace fault_probe {

// "faulting instruction at <where>" and the line end.
void announce_fault(const char* where);

// A divide by zero in the mode's own width: Word is its register word.
template <class Word>
[[gnu::noinline]] void divide_by_zero() {
    announce_fault(divide_instruction);
    Word divisor;
    asm volatile("xor %0, %0\n\t"
                 ".globl divide_instruction\n"
                 "divide_instruction:\n\t"
                 "div %0" : "=&c"(divisor) : : "eax", "edx");
}

[[gnu::noinline]] inline void undefined_instruction() {
    announce_fault(opcode_instruction);
    asm volatile(".globl opcode_instruction\n"
                 "opcode_instruction:\n\t"
                 "ud2");
}

struct fault_case {
    const char* name;
    void (*run)();
};

inline bool same_text(const char* a, const char* b) {
    while (*a != 0 && *a == *b) ++a, ++b;
    return *a == *b;
}

// Runs the case the one argument names. A case that faults does not come
// back; any other ends in "no fault" and exit status 0.
template <unsigned N>
int run_named_case(int argc, char** argv, const fault_case (&cases)[N]) {
    if (argc == 2)
        for (const fault_case& c : cases)
            if (same_text(argv[1], c.name)) c.run();
    dpmi_test::print("no fault\r\n");
    return 0;
}

}  // namespace fault_probe
