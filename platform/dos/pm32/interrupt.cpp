// The pm32 software-interrupt call on DOS: the DPMI host's 0300h. As on every
// target, the result of the call itself is not read.
#include "platform/dos/pm32/dpmi.h"
#include "platform/targets/pm32.h"

extern "C" void dpmi_simulate_interrupt(uint8_t number, struct rm_call_regs* regs) {
    dpmi::simulate_interrupt(number, regs);
}
