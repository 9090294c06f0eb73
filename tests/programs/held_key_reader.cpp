// A client that watches the keys held, from the keyboard's own interrupt: it
// says when the grey Right arrow goes down and comes up, and for how many
// frames it was held, until Escape is held.
#include <stdint.h>

#include "gfx13/gfx13.h"
#include "keyboard/keyboard.h"
#include "platform/console.h"

int main() {
    if (keyboard_install(KEYBOARD_PASS_TO_BIOS) != 0) return 1;
    const uint8_t right = KEY_EXTENDED(KEY_SCAN_RIGHT);
    uint8_t was = 0;
    unsigned frames = 0;
    while (!key_down(KEY_SCAN_ESCAPE)) {
        wait_retrace();
        const uint8_t now = key_down(right);
        if (now && !was) console_printf("right down\n");
        if (!now && was) console_printf("right up after %u frames\n", frames);
        frames = now ? frames + 1 : 0;
        was = now;
    }
    keyboard_remove();
    console_printf("held_key_reader: done\n");
    return 0;
}
