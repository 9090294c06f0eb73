#include "gfx13/gfx13.h"
#include "pc/constants.h"
#include "platform/target.h"

namespace {

bool in_retrace() { return (platform::port_in(PORT_VGA_INPUT_STATUS) & VGA_STATUS_VERTICAL_RETRACE) != 0; }

}  // namespace

// A call made during a retrace must not return at once: first let that retrace
// end, then wait for the next one to begin.
extern "C" void wait_retrace(void) {
    while (in_retrace()) {
    }
    while (!in_retrace()) {
    }
}
