// A client program of its own project: the same CMakeLists.txt builds it for
// the host and, with a DOS toolchain, as PAINT.COM.
#include "gfx13/gfx13.h"
#include "platform/console.h"

int main() {
    set_mode13();
    clear_screen(1);
    draw_circle(160, 100, 50, 15);
    fill_rect(10, 10, 40, 30, 4);
    const unsigned centre = get_pixel(160, 50);
    set_textmode();
    console_printf("circle drawn, pixel at its top %u\n", centre);
    return 0;
}
