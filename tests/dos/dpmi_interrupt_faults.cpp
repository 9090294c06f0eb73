// The DPMI host's interrupt paths under what programs do to them, chosen by
// the one argument:
//   int08 ... int0f   the program's own int instruction on each of the
//                     vectors the CPU's exceptions share: it must go where a
//                     software interrupt goes (to real mode) and return,
//                     with "int XXh returned"
//   irq_overflow      the stack a hair above its guard and interrupts on:
//                     the timer's interrupt arrives and the host's own entry
//                     overruns the stack; the program ends with the overflow
//                     reported, and whatever it cut short must not leave the
//                     timer's interrupt in service
//   real_mode_divide  a divide error in a real-mode routine called through
//                     0300h: the program ends with the fault named
#include <stdint.h>

#include "platform/dos/pm32/dpmi.h"
#include "platform/dos/pm32/fs_access.h"
#include "platform/targets/pm32.h"
#include "tests/dos/dpmi_print.h"
#include "tests/dos/fault_probe.h"

void fault_probe::announce_fault(const char*) {}

namespace {

template <uint8_t Vector>
void software_interrupt() {
    __asm__ __volatile__("int %0" : : "i"(Vector) : "memory");
    dpmi_test::print("int ");
    dpmi_test::print_hex(Vector, 2);
    dpmi_test::print("h returned\r\n");
}

// Bytes the CPU's frame and the host's entry push, and a few more: less than
// an interrupt takes.
constexpr uint32_t kRoomAboveGuard = 24;

[[noreturn]] void overflow_in_interrupt_entry() {
    uint32_t limit;
    __asm__("movw %%ss, %%ax\n\tlsll %%eax, %0" : "=r"(limit) : : "eax", "cc");
    __asm__ __volatile__("movl %0, %%esp\n\tsti\n1:\tjmp 1b" : : "r"(limit + 1 + kRoomAboveGuard) : "memory");
    __builtin_unreachable();
}

// A real-mode routine in the BIOS's area for programs (0040:00F0) on a spare
// vector: xor cx, cx / div cx / iret, called through 0300h.
constexpr uint32_t kRoutine = 0x4F0;
constexpr uint8_t kDividingRoutine[] = {0x31, 0xC9, 0xF7, 0xF1, 0xCF};
constexpr uint8_t kSpareVector = 0x66;

void divide_in_real_mode() {
    platform::load_fs(linear_selector);
    for (unsigned i = 0; i < sizeof kDividingRoutine; ++i) platform::fs_store<uint8_t>(kRoutine + i, kDividingRoutine[i]);
    platform::fs_store<uint32_t>(kSpareVector * 4u, 0x00400000u | (kRoutine - 0x400));
    platform::load_fs(0);
    rm_call_regs regs{};
    dpmi::simulate_interrupt(kSpareVector, &regs);
}

}  // namespace

int main(int argc, char** argv) {
    const fault_probe::fault_case cases[] = {
        {"int08", software_interrupt<0x08>}, {"int09", software_interrupt<0x09>},
        {"int0a", software_interrupt<0x0A>}, {"int0b", software_interrupt<0x0B>},
        {"int0c", software_interrupt<0x0C>}, {"int0d", software_interrupt<0x0D>},
        {"int0e", software_interrupt<0x0E>}, {"int0f", software_interrupt<0x0F>},
        {"irq_overflow", overflow_in_interrupt_entry},
        {"real_mode_divide", divide_in_real_mode},
    };
    return fault_probe::run_named_case(argc, argv, cases);
}
