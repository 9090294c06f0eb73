// A client that reads keys with read_key, waiting for each as int 16h does,
// and prints each one as scan code and character with the shift state, until
// Escape. Built for the host (run in a window or with GFX13_KEYS) and as a DOS
// program (run in DOSBox's window); both print the same lines for the same keys.
#include <stdint.h>

#include "keyboard/keyboard.h"
#include "platform/console.h"

int main() {
    for (;;) {
        const uint16_t key = read_key();
        console_printf("key %u %u shift %u\n", KEY_SCAN(key), KEY_CHAR(key), shift_state());
        if (KEY_SCAN(key) == KEY_SCAN_ESCAPE) break;
    }
    console_printf("key_reader: done\n");
    return 0;
}
