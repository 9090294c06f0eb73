/*
 * Simulates the interrupt through DPMI with a local register block, zeroed except eax and ecx.
 */
#include "store_key.h"

void store_key(uint16_t word) {
    rm_call_regs regs{};
    regs.eax = KEYBOARD_STORE_KEY;
    regs.ecx = word;
    dpmi_simulate_interrupt(INT_KEYBOARD, &regs);
}
