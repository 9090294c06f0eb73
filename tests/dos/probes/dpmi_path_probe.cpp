// Which way a pm32 program entered protected mode, seen from inside: the
// code selector (the own host's program code is 0028h; an installed host's
// client gets one through 0000h), and what a DPMI host query through 0300h
// finds while the program runs.
#include <stdint.h>

#include "dpmi_print.h"
#include "platform/dos/pm32/dpmi.h"

int main() {
    uint16_t code;
    __asm__("movw %%cs, %w0" : "=r"(code));
    dpmi_test::print("code ");
    dpmi_test::print_hex(code & ~3u, 4);
    rm_call_regs regs{};
    regs.eax = 0x1687;
    dpmi::simulate_interrupt(0x2F, &regs);
    dpmi_test::print(uint16_t(regs.eax) == 0 ? "\nquery answered\n" : "\nquery unanswered\n");
    return 0;
}
