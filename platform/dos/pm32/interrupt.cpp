// The pm32 software-interrupt call on DOS: the DPMI host's 0300h. As on every
// target, the result of the call itself is not read.
#include "platform/dos/pm32/dpmi.h"
#include "platform/target_calls/pm32_calls.h"

// ES = DS here, as GCC keeps it, so a function taking ES:EDI reaches the
// program's data.
extern "C" void dpmi_call(struct dpmi_regs* regs) {
    bool carry;
    asm volatile("int $0x31"
                 : "+a"(regs->eax), "+b"(regs->ebx), "+c"(regs->ecx), "+d"(regs->edx), "+S"(regs->esi),
                   "+D"(regs->edi), "=@ccc"(carry)
                 :
                 : "memory");
    regs->carry = carry ? 1 : 0;
}

extern "C" void dpmi_simulate_interrupt(uint8_t number, struct rm_call_regs* regs) {
    dpmi::simulate_interrupt(number, regs);
}
