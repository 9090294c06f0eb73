// The mouse interface over DOSBox's own mouse driver (interrupt 33h): the
// reset finds it, and a poll in mode 13h reads a position inside the frame
// with no button held.
#include "gfx13/gfx13.h"
#include "mouse/mouse.h"
#include "platform/console.h"

int main() {
    set_mode13();
    mouse_reset();
    mouse_poll();
    set_textmode();
    console_printf("present %x\n", unsigned(mouse_present));
    console_printf("inside %u\n", unsigned(mouse_x < SCREEN_WIDTH && mouse_y < SCREEN_HEIGHT));
    console_printf("buttons %u %u %u\n", unsigned(mouse_left), unsigned(mouse_right), unsigned(mouse_middle));
    return 0;
}
