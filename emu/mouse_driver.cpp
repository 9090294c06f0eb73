#include "emu/mouse_driver.h"

#include <algorithm>
#include <climits>

#include "pc/constants.h"

// The fuzzer's own test plants a fault here (function 3 reporting the left and
// right buttons swapped) to show that its model finds it; 0 in every real build.
#ifndef GFX13_PLANTED_MOUSE_SWAP
#define GFX13_PLANTED_MOUSE_SWAP 0
#endif

namespace emu {
namespace {

uint16_t left_and_right_swapped(uint16_t buttons) {
    const uint16_t others = uint16_t(buttons & ~(MOUSE_BUTTON_LEFT | MOUSE_BUTTON_RIGHT));
    return uint16_t(others | (buttons & MOUSE_BUTTON_LEFT ? MOUSE_BUTTON_RIGHT : 0) |
                    (buttons & MOUSE_BUTTON_RIGHT ? MOUSE_BUTTON_LEFT : 0));
}

}  // namespace

void MouseDriver::reset() {
    set_installed(true);
    buttons_ = 0;
    Registers ignored;
    reset_driver(ignored);
}

void MouseDriver::set_installed(bool on) { vectors_.set(INT_MOUSE, on ? kEntry : VectorTable::kIretEntry); }

void MouseDriver::set_position(uint16_t x, uint16_t y) {
    x_ = std::min(x, max_x_);
    y_ = std::min(y, max_y_);
}

void MouseDriver::host_mouse(uint16_t x, uint16_t y, uint16_t buttons) {
    if (!installed()) return;
    set_position(x, y);
    buttons_ = buttons;
}

void MouseDriver::set_limits(uint16_t max_x, uint16_t max_y) {
    max_x_ = max_x;
    max_y_ = max_y;
    set_position(x_, y_);
}

// The buttons are the hardware's and stay as they are.
void MouseDriver::reset_driver(Registers& r) {
    max_x_ = kMaxX;
    max_y_ = kMaxY;
    x_ = kCentreX;
    y_ = kCentreY;
    cursor_counter_ = -1;
    r.set_ax(MOUSE_INSTALLED);
    r.set_bx(kButtonCount);
}

void MouseDriver::int_33(Registers& r) {
    switch (r.ax()) {
    case MOUSE_RESET: reset_driver(r); break;
    // Show stops at 0: after n hides it takes n shows to bring the cursor back.
    case MOUSE_SHOW_CURSOR:
        if (cursor_counter_ < 0) ++cursor_counter_;
        break;
    case MOUSE_HIDE_CURSOR:
        if (cursor_counter_ > INT_MIN) --cursor_counter_;
        break;
    case MOUSE_GET_POSITION:
        r.set_bx(GFX13_PLANTED_MOUSE_SWAP ? left_and_right_swapped(buttons_) : buttons_);
        r.set_cx(x_);
        r.set_dx(y_);
        break;
    // As the driver leaves a function it does not have: registers as they were.
    default: not_served(INT_MOUSE, "AX", r.ax()); break;
    }
}

}  // namespace emu
