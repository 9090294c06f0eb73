// The start of a pm32 DOS benchmark: the frame selector the start-up made must
// be there, then mode 13h and the tick clock's set-up, both before anything is
// timed.
#pragma once
#include "gfx13/gfx13.h"
#include "platform/console.h"
#include "platform/target_calls/pm32_calls.h"
#include "platform/tick_clock.h"

namespace bench {

// False, with the reason on standard error, when there is no frame selector.
inline bool start_pm32_benchmark() {
    if (linear_selector == 0) {
        error_printf("pm32 benchmark: no frame selector\n");
        return false;
    }
    set_mode13();
    tick_clock_read();  // the clock's set-up stays outside the measurements
    return true;
}

}  // namespace bench
