// Waiting in the examples: a DOS program would count timer ticks; on the host
// the standard clock does. Polling the mouse meanwhile lets a click cut the
// wait short, and gives the driver a chance to hear the mouse.
#pragma once
#include <chrono>
#include <cstdlib>
#include <thread>

#include "mouse/mouse.h"

namespace examples {

// Waits `seconds`, or until a mouse button goes down. true if a button did.
inline bool pause_or_click(double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        mouse_poll();
        if (mouse_present && (mouse_left || mouse_right || mouse_middle)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

// The first argument as a number of seconds, else `otherwise`.
inline double seconds_argument(int argc, char** argv, double otherwise) {
    if (argc < 2) return otherwise;
    char* end = nullptr;
    const double s = std::strtod(argv[1], &end);
    return end != argv[1] && s >= 0 ? s : otherwise;
}

}  // namespace examples
