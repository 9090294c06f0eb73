#include "keyboard/keyboard.h"

#include "pc/constants.h"
#include "platform/real_memory.h"
#include "platform/target.h"

extern "C" {

// Function 01h answers in the zero flag, which the integer-only target's
// register block does not carry. So the call is made (a BIOS may take in
// keys there) and the answer read where every BIOS keeps it: the buffer
// holds a key while its head and tail offsets differ.
uint8_t key_waiting(void) {
    platform::interrupt_ax(INT_KEYBOARD, KEYBOARD_KEY_WAITING);
    if (!platform::real_memory_reachable()) return 0;
    const uint16_t head = platform::real_peekw(BIOS_DATA_SEGMENT, BDA_KEYBOARD_HEAD);
    const uint16_t tail = platform::real_peekw(BIOS_DATA_SEGMENT, BDA_KEYBOARD_TAIL);
    return head != tail ? 1 : 0;
}

uint16_t read_key(void) { return platform::interrupt_ax(INT_KEYBOARD, KEYBOARD_READ_KEY).ax; }

uint8_t shift_state(void) { return uint8_t(platform::interrupt_ax(INT_KEYBOARD, KEYBOARD_SHIFT_STATE).ax); }
}
