// Protected-mode start-up: make linear_selector (base 0, limit 4 GiB - 1)
// before the entry function and release it at the end.
#include "emu/machine.h"
#include "platform/host/program_thread.h"
#include "platform/host/startup.h"
#include "platform/memory.h"
#include "pc/constants.h"
#include "platform/target_calls/pm32_calls.h"

extern "C" {
uint16_t linear_selector = 0;
}

namespace platform {

// The start-up's own calls, not the program's: they go to the machine
// whichever thread runs the start or the end (a program may call exit() from
// a thread of its own, and its end work then runs there).
static emu::Registers dpmi(uint16_t function, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0) {
    emu::Registers r;
    r.set_ax(function);
    r.set_bx(bx);
    r.set_cx(cx);
    r.set_dx(dx);
    emu::machine().interrupt(INT_DPMI, r);
    return r;
}

void target_start() {
    // As the DOS host does, a freed selector does not stay in FS.
    emu::machine().dpmi.on_free([](uint16_t selector) {
        if ((fs.selector & ~3u) == selector) fs = {0, false, 0, 0};
    });
    load_fs(0);
    linear_selector = 0;
    const emu::Registers r = dpmi(DPMI_ALLOCATE_DESCRIPTORS, 0, 1);
    if (r.carry()) return;
    linear_selector = r.ax();
    dpmi(DPMI_SET_SEGMENT_LIMIT, linear_selector, 0xFFFF, 0xFFFF);
}

void target_stop() {
    fs = {0, false, 0, 0};  // as load_fs(0) leaves it
    if (linear_selector != 0) dpmi(DPMI_FREE_DESCRIPTOR, linear_selector);
    linear_selector = 0;
}

}  // namespace platform
