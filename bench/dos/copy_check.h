// The copy measurements of the DOS clear benchmarks: before a copy of the back
// buffer is timed it runs once into a cleared frame, and the frame must then
// hold the buffer, so that a copy that stores the wrong bytes (or none) is
// never timed as if it did the work.
#pragma once
#include <stdint.h>

#include "gfx13/gfx13.h"
#include "platform/console.h"

namespace bench {

// One routine of a table, its rate filled in when it has been timed.
template <typename Rate>
struct measurement {
    const char* name;
    void (*routine)(uint8_t);
    Rate rate = 0;
};

// Checks, then times, each copy in turn: `frame_is_buffer()` compares the
// frame with the target's buffer, `time(routine)` gives the rate. A copy that
// fails the check ends it: text mode is back, the copy is named on standard
// error and the result is false.
template <typename Rate, unsigned N, typename FrameIsBuffer, typename Time>
bool check_and_time_copies(measurement<Rate> (&copies)[N], FrameIsBuffer frame_is_buffer, Time time) {
    for (measurement<Rate>& m : copies) {
        clear_screen(0);
        m.routine(0);
        if (!frame_is_buffer()) {
            set_textmode();
            error_printf("%s: the frame is not the buffer\n", m.name);
            return false;
        }
        m.rate = time(m.routine);
    }
    return true;
}

}  // namespace bench
