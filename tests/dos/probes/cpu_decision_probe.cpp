// The start-up's processor decision on the FLAGS readings of each processor
// family (DOSBox emulates nothing older than an 80386), and on the readings of
// the processor it runs on. One line per case: its name and the decision.
#include <stdint.h>

#include "platform/console.h"

extern "C" void cpu_probe_flags();
extern "C" void cpu_older_than_386();

namespace {

bool older_than_386(uint16_t after_clear, uint16_t after_set) {
    uint32_t carry;
    __asm__ __volatile__("callw cpu_older_than_386\n\tsbbl %0, %0"
                         : "=r"(carry)
                         : "a"(uint32_t(after_clear)), "b"(uint32_t(after_set))
                         : "cc");
    return carry != 0;
}

struct readings {
    uint16_t after_clear, after_set;
};

readings this_processor() {
    uint32_t ax, bx;
    __asm__ __volatile__("callw cpu_probe_flags" : "=a"(ax), "=b"(bx) : : "cc");
    return {uint16_t(ax), uint16_t(bx)};
}

struct processor {
    const char* name;
    readings flags;
};

// What each family reads back from FLAGS after writing bits 12-15 clear and
// set (the low bits as a POPF of 0002h leaves them).
const processor kFamilies[] = {
    {"8086", {0xF002, 0xF002}},  // and 80186: bits 12-15 always 1
    {"80286", {0x0002, 0x0002}},  // bits 12-15 always 0 in real mode
    {"80386", {0x0002, 0x7002}},  // IOPL and NT follow what is written
};

}  // namespace

int main() {
    for (const processor& p : kFamilies)
        console_printf("%s %s\n", p.name, older_than_386(p.flags.after_clear, p.flags.after_set) ? "refused" : "runs");
    const readings here = this_processor();
    console_printf("this %s\n", older_than_386(here.after_clear, here.after_set) ? "refused" : "runs");
    return 0;
}
