/*
 * Raises the interrupt with one zero-initialised local block passed as both register arguments.
 */
#include "store_key.h"

void store_key(uint16_t word) {
    int86_regs regs{};
    regs.ax = KEYBOARD_STORE_KEY;
    regs.cx = word;
    int86_call(INT_KEYBOARD, &regs, &regs);
}
