#include "emu/dos/mouse_driver.h"

#include <algorithm>
#include <climits>

#include "pc/constants.h"
#include "pc/mode_13h.h"

// The fuzzer's own test plants a fault here (function 3 reporting the left and
// right buttons swapped) to show that its model finds it; 0 in every real build.
#ifndef GFX13_PLANTED_MOUSE_SWAP
#define GFX13_PLANTED_MOUSE_SWAP 0
#endif

namespace emu {
namespace {

constexpr unsigned kScreenWidth = MODE_13H_WIDTH, kScreenHeight = MODE_13H_HEIGHT;
// The virtual screen is twice as wide as mode 13h's pixels.
constexpr unsigned kVirtualPerPixel = 2;
constexpr uint8_t kPointerColour = 15;

// The arrow, as the window draws it over text: 'X' its black outline, '.'
// its white inside, anything else (or nothing) the screen. Tip at the top left.
constexpr const char* kArrowPicture[MouseDriver::kPointerSize] = {
    "X",          "XX",         "X.X",        "X..X",       "X...X",      "X....X",
    "X.....X",    "X......X",   "X.......X",  "X........X", "X.....XXXXX", "X..X..X",
    "X.X X..X",   "XX  X..X",   "X    X..X",  "      XX",
};

constexpr uint16_t row_bits(const char* line, bool (*set)(char)) {
    uint16_t bits = 0;
    bool ended = false;
    for (unsigned column = 0; column < MouseDriver::kPointerSize; ++column) {
        ended = ended || line[column] == '\0';
        if (set(ended ? ' ' : line[column])) bits = uint16_t(bits | (0x8000u >> column));
    }
    return bits;
}

constexpr std::array<uint16_t, MouseDriver::kPointerSize> arrow_mask(bool (*set)(char)) {
    std::array<uint16_t, MouseDriver::kPointerSize> mask{};
    for (unsigned row = 0; row < MouseDriver::kPointerSize; ++row) mask[row] = row_bits(kArrowPicture[row], set);
    return mask;
}

// The screen shows through where the screen mask's bit is set; the cursor
// mask turns the arrow's inside white.
constexpr bool screen_shows(char c) { return c != 'X' && c != '.'; }
constexpr bool inside(char c) { return c == '.'; }

uint16_t left_and_right_swapped(uint16_t buttons) {
    const uint16_t others = uint16_t(buttons & ~(MOUSE_BUTTON_LEFT | MOUSE_BUTTON_RIGHT));
    return uint16_t(others | (buttons & MOUSE_BUTTON_LEFT ? MOUSE_BUTTON_RIGHT : 0) |
                    (buttons & MOUSE_BUTTON_RIGHT ? MOUSE_BUTTON_LEFT : 0));
}

}  // namespace

const MouseDriver::PointerShape MouseDriver::kArrow = {arrow_mask(screen_shows), arrow_mask(inside), 0, 0};

// Memory was cleared with the machine: nothing to put back.
void MouseDriver::reset() {
    drawn_ = false;
    set_installed(true);
    buttons_ = 0;
    Registers ignored;
    reset_driver(ignored);
}

void MouseDriver::set_installed(bool on) { vectors_.set(INT_MOUSE, on ? kEntry : VectorTable::kIretEntry); }

void MouseDriver::set_position(uint16_t x, uint16_t y) {
    x_ = std::min(x, max_x_);
    y_ = std::min(y, max_y_);
    redraw_pointer();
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

// What the pointer covered goes back only while the screen is still the one
// it was drawn on: a mode set has cleared (or replaced) what was saved.
void MouseDriver::erase_pointer() {
    if (!drawn_) return;
    drawn_ = false;
    if (video_.mode() != VideoBios::kMode13h) return;
    uint8_t* screen = memory_.bytes() + VIDEO_LINEAR_BASE;
    for (unsigned row = 0; row < kPointerSize; ++row)
        for (unsigned column = 0; column < kPointerSize; ++column) {
            const int x = drawn_left_ + int(column), y = drawn_top_ + int(row);
            if (x < 0 || y < 0 || x >= int(kScreenWidth) || y >= int(kScreenHeight)) continue;
            screen[unsigned(y) * kScreenWidth + unsigned(x)] = saved_[row * kPointerSize + column];
        }
}

void MouseDriver::draw_pointer() {
    if (drawn_ || !cursor_visible() || video_.mode() != VideoBios::kMode13h) return;
    drawn_ = true;
    drawn_left_ = int(x_ / kVirtualPerPixel) - shape_.hot_x;
    drawn_top_ = int(y_) - shape_.hot_y;
    uint8_t* screen = memory_.bytes() + VIDEO_LINEAR_BASE;
    for (unsigned row = 0; row < kPointerSize; ++row)
        for (unsigned column = 0; column < kPointerSize; ++column) {
            const int x = drawn_left_ + int(column), y = drawn_top_ + int(row);
            if (x < 0 || y < 0 || x >= int(kScreenWidth) || y >= int(kScreenHeight)) continue;
            uint8_t& pixel = screen[unsigned(y) * kScreenWidth + unsigned(x)];
            saved_[row * kPointerSize + column] = pixel;
            const uint16_t bit = uint16_t(0x8000u >> column);
            if (!(shape_.screen_mask[row] & bit)) pixel = 0;
            if (shape_.cursor_mask[row] & bit) pixel ^= kPointerColour;
        }
}

// ES:DX holds the screen mask's 16 words, then the cursor mask's.
void MouseDriver::set_shape(const Registers& r) {
    erase_pointer();
    for (unsigned row = 0; row < kPointerSize; ++row) {
        shape_.screen_mask[row] = uint16_t(memory_.load_real(r.es, uint16_t(r.dx() + 2 * row), 2));
        shape_.cursor_mask[row] = uint16_t(memory_.load_real(r.es, uint16_t(r.dx() + 2 * (kPointerSize + row)), 2));
    }
    shape_.hot_x = int16_t(r.bx());
    shape_.hot_y = int16_t(r.cx());
    draw_pointer();
}

// The buttons are the hardware's and stay as they are.
void MouseDriver::reset_driver(Registers& r) {
    erase_pointer();
    shape_ = kArrow;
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
        draw_pointer();
        break;
    case MOUSE_HIDE_CURSOR:
        if (cursor_counter_ > INT_MIN) --cursor_counter_;
        if (!cursor_visible()) erase_pointer();
        break;
    case MOUSE_SET_GRAPHICS_CURSOR: set_shape(r); break;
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
