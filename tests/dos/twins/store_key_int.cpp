/*
 * Loads ax and cx in the shared intr_block, then raises the interrupt.
 */
#include "store_key.h"

void store_key(uint16_t word) {
    intr_block.ax = KEYBOARD_STORE_KEY;
    intr_block.cx = word;
    intr_call(INT_KEYBOARD);
}
