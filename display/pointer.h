// The host pointer as the mouse driver sees it: a position over the picture
// becomes the driver's mode 13h coordinates, column c as x = 2c (0..638) and
// row r as y = r (0..199). Off the picture (bars, outside the window) the
// pointer is held at the nearest edge, as a mouse stops at the screen's edge.
#pragma once
#include <cstdint>

#include "display/scaling.h"
#include "pc/constants.h"

namespace display {

struct DriverPoint {
    uint16_t x = 0, y = 0;
    bool operator==(const DriverPoint&) const = default;
};

DriverPoint driver_point(int window_x, int window_y, Rect picture);

// The driver's button state with each of left, right and middle down or up.
constexpr uint16_t driver_buttons(bool left, bool right, bool middle) {
    return uint16_t((left ? MOUSE_BUTTON_LEFT : 0) | (right ? MOUSE_BUTTON_RIGHT : 0) |
                    (middle ? MOUSE_BUTTON_MIDDLE : 0));
}

}  // namespace display
