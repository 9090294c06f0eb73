// What a real-mode program finds when it asks for a DPMI host (int 2Fh
// AX = 1687h): the host's answer, or that none answered.
#include <stdint.h>

#include "gfx13/gfx13.h"
#include "platform/console.h"

int main() {
    int86_regs in{};
    int86_regs out{};
    in.ax = 0x1687;
    int86_call(0x2F, &in, &out);
    if (out.ax != 0) {
        console_printf("no DPMI host\n");
        return 0;
    }
    console_printf("DPMI host: 32-bit %u, processor %u, version %u.%02u, private data %u paragraphs\n",
                   unsigned(out.bx & 1), unsigned(out.cx & 0xFF), unsigned(out.dx >> 8), unsigned(out.dx & 0xFF),
                   unsigned(out.si));
    return 0;
}
