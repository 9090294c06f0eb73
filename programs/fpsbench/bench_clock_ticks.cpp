// Protected mode: a tick clock at the PIT's 1,193,180 Hz and a floating-point rate.
#include "gfx13/gfx13.h"
#include "platform/console.h"
#include "pc/constants.h"
#include "platform/target.h"
#include "platform/tick_clock.h"
#include "programs/fpsbench/bench_clock.h"

namespace fpsbench {

Reading Clock::read() {
    const int64_t now = tick_clock_read();
    if (!started_) {
        started_ = true;
        origin_ = now;
    }
    return {now - origin_, 0, 0, 0};
}

bool ready() {
    if (linear_selector != 0) return true;
    error_printf("fpsbench: no frame selector: the DPMI host refused to allocate a descriptor\n");
    return false;
}

void print_report(const Reading& start, const Reading& end) {
    const int64_t elapsed = end.count - start.count;
    const double seconds = double(elapsed) / double(PIT_TICKS_PER_SECOND);
    // A run too short for the clock to see would print "inf"; report the
    // dividend instead, as the whole-second builds do.
    const double rate = elapsed > 0 ? double(BENCH_FRAMES) / seconds : double(BENCH_FRAMES);
    console_printf("%f FPS\n", rate);
}

}  // namespace fpsbench
