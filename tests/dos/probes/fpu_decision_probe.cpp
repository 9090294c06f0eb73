// The start-up's floating-point unit decision on the readings of machines with
// and without a unit (DOSBox always has one), and on the readings of the
// machine it runs on. One line per case: its name and the decision.
#include <stdint.h>

#include "platform/console.h"
#include "platform/dos/fpu_check.h"

extern "C" void fpu_probe();
extern "C" void fpu_missing();

namespace {

struct readings {
    uint16_t status, control, machine_status;
};

bool missing(const readings& r) {
    uint32_t carry;
    __asm__ __volatile__("callw fpu_missing\n\tsbbl %0, %0"
                         : "=r"(carry)
                         : "a"(uint32_t(r.status)), "b"(uint32_t(r.control)), "d"(uint32_t(r.machine_status))
                         : "cc");
    return carry != 0;
}

readings this_machine() {
    uint32_t ax, bx, dx;
    __asm__ __volatile__("callw fpu_probe" : "=a"(ax), "=b"(bx), "=d"(dx) : : "cc", "memory");
    return {uint16_t(ax), uint16_t(bx), uint16_t(dx)};
}

struct machine {
    const char* name;
    readings r;
};

const machine kMachines[] = {
    {"no unit, nothing answers", {FPU_UNANSWERED, FPU_UNANSWERED, 0x0000}},
    {"no unit, emulation bit set", {FPU_UNANSWERED, FPU_UNANSWERED, MSW_EMULATION}},
    {"no unit, status read as zero", {0x0000, FPU_UNANSWERED, 0x0000}},
    {"80387", {0x0000, 0x037F, 0x0010}},
    {"8087 control word", {0x0000, 0x03FF, 0x0000}},
};

}  // namespace

int main() {
    for (const machine& m : kMachines) console_printf("%s: %s\n", m.name, missing(m.r) ? "refused" : "runs");
    console_printf("this machine: %s\n", missing(this_machine()) ? "refused" : "runs");
    return 0;
}
