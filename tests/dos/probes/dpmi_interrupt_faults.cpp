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
//   services          the smaller functions DPMI 0.9 asks of a host (0003h,
//                     000Bh, 0200h-0205h, 0400h, 0600h/0601h, 0900h-0902h)
//   real_mode_divide  a divide error in a real-mode routine called through
//                     0300h: the program ends with the fault named
#include <stdint.h>

#include "platform/dos/pm32/dpmi.h"
#include "platform/dos/pm32/fs_access.h"
#include "platform/target_calls/pm32_calls.h"
#include "tests/dos/probes/dpmi_print.h"
#include "tests/dos/probes/fault_probe.h"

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

// int 31h with every general register in and out; the carry flag.
struct dpmi_registers {
    uint32_t eax, ebx, ecx, edx, esi, edi;
    bool carry;
};
dpmi_registers dpmi_call(dpmi_registers r) {
    __asm__ __volatile__("int $0x31" : "+a"(r.eax), "+b"(r.ebx), "+c"(r.ecx), "+d"(r.edx), "+S"(r.esi),
                         "+D"(r.edi), "=@ccc"(r.carry) : : "memory");
    return r;
}

void show(const char* what, const dpmi_registers& r) {
    dpmi_test::print_carry(what, r.carry, uint16_t(r.eax));
    dpmi_test::print("\r\n");
}

bool interrupts_enabled() {
    uint32_t flags;
    __asm__ __volatile__("pushfl\n\tpopl %0" : "=r"(flags));
    return (flags & 0x200) != 0;
}

// The functions DPMI 0.9 asks of a host beside those of the other probes.
void services() {
    using dpmi_test::print;
    using dpmi_test::print_hex;
    dpmi_registers r = dpmi_call({DPMI_GET_SELECTOR_INCREMENT, 0, 0, 0, 0, 0, false});
    show("0003h", r);
    print("0003h: increment ");
    print_hex(r.eax & 0xFFFF, 4);
    print("\r\n");

    uint16_t data;
    __asm__("movw %%ds, %0" : "=r"(data));
    static uint8_t descriptor[8];
    r = dpmi_call({DPMI_GET_DESCRIPTOR, data, 0, 0, 0, uint32_t(uintptr_t(descriptor)), false});
    show("000Bh the program's data", r);
    print("000Bh: access ");
    print_hex(descriptor[5], 2);
    print("\r\n");
    show("000Bh selector 0000", dpmi_call({DPMI_GET_DESCRIPTOR, 0, 0, 0, 0, uint32_t(uintptr_t(descriptor)), false}));

    r = dpmi_call({DPMI_GET_VERSION, 0, 0, 0, 0, 0, false});
    show("0400h", r);
    print("0400h: version ");
    print_hex(r.eax & 0xFFFF, 4);
    print(", flags ");
    print_hex(r.ebx & 0xFFFF, 4);
    print(", processor ");
    print_hex(r.ecx & 0xFF, 2);
    print(", IRQ 0 and 8 at ");
    print_hex(r.edx & 0xFFFF, 4);
    print("\r\n");

    r = dpmi_call({DPMI_GET_PROTECTED_MODE_VECTOR, 0x08, 0, 0, 0, 0, false});
    show("0204h vector 08h", r);
    show("0205h vector 08h, as it was", dpmi_call({DPMI_SET_PROTECTED_MODE_VECTOR, 0x08, r.ecx, r.edx, 0, 0, false}));
    show("0205h vector 00h", dpmi_call({DPMI_SET_PROTECTED_MODE_VECTOR, 0x00, r.ecx, r.edx, 0, 0, false}));
    show("0205h vector 31h", dpmi_call({DPMI_SET_PROTECTED_MODE_VECTOR, 0x31, r.ecx, r.edx, 0, 0, false}));
    show("0205h selector 0000", dpmi_call({DPMI_SET_PROTECTED_MODE_VECTOR, 0x61, 0, r.edx, 0, 0, false}));
    show("0205h a data selector", dpmi_call({DPMI_SET_PROTECTED_MODE_VECTOR, 0x61, data, r.edx, 0, 0, false}));

    const dpmi_registers old = dpmi_call({DPMI_GET_REAL_MODE_VECTOR, 0x61, 0, 0, 0, 0, false});
    show("0200h vector 61h", old);
    show("0201h vector 61h = 1234:5678", dpmi_call({DPMI_SET_REAL_MODE_VECTOR, 0x61, 0x1234, 0x5678, 0, 0, false}));
    r = dpmi_call({DPMI_GET_REAL_MODE_VECTOR, 0x61, 0, 0, 0, 0, false});
    print("0200h vector 61h: ");
    print_hex(r.ecx & 0xFFFF, 4);
    print(":");
    print_hex(r.edx & 0xFFFF, 4);
    print("\r\n");
    dpmi_call({DPMI_SET_REAL_MODE_VECTOR, 0x61, old.ecx, old.edx, 0, 0, false});

    show("0600h", dpmi_call({DPMI_LOCK_LINEAR_REGION, 0, 0x1000, 0, 0, 0x1000, false}));
    show("0601h", dpmi_call({DPMI_UNLOCK_LINEAR_REGION, 0, 0x1000, 0, 0, 0x1000, false}));

    const struct {
        const char* what;
        uint16_t function;
    } states[] = {{"0900h", DPMI_DISABLE_VIRTUAL_INTERRUPTS},
                  {"0902h", DPMI_GET_VIRTUAL_INTERRUPT_STATE},
                  {"0901h", DPMI_ENABLE_VIRTUAL_INTERRUPTS},
                  {"0902h", DPMI_GET_VIRTUAL_INTERRUPT_STATE}};
    for (const auto& state : states) {
        r = dpmi_call({state.function, 0, 0, 0, 0, 0, false});
        print(state.what);
        print(": was ");
        print((r.eax & 0xFF) == 1 ? "on" : "off");
        print(interrupts_enabled() ? ", on after\r\n" : ", off after\r\n");
    }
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
        {"services", services},
    };
    return fault_probe::run_named_case(argc, argv, cases);
}
