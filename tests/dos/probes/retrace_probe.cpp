// Counts the returns of wait_retrace over 91 ticks of the BIOS clock (18.2065
// a second, at 0040:006C): about 5 s of the machine's time, so a 70 Hz
// retrace gives 350 returns, 70 a second.
#include <stdint.h>

#include "gfx13/access/frame_access.h"
#include "gfx13/gfx13.h"
#include "platform/console.h"

namespace {

constexpr uint16_t kBiosDataSegment = 0x0040, kTickCount = 0x006C, kTicks = 91;

uint16_t ticks() { return frame::real_peekw(kBiosDataSegment, kTickCount); }

}  // namespace

int main() {
    set_mode13();
    const uint16_t before = ticks();
    while (ticks() == before) {
    }
    const uint16_t from = ticks();
    unsigned returns = 0;
    for (;;) {
        wait_retrace();
        if (uint16_t(ticks() - from) >= kTicks) break;
        ++returns;
    }
    set_textmode();
    console_printf("%u retraces in %u ticks\n", returns, kTicks);
    return 0;
}
