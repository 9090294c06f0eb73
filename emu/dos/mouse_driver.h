// Interrupt 33h, the mouse driver: reset (0), show cursor (1), hide cursor (2),
// position and buttons (3) and the pointer's shape (9), with the 640 x 200
// virtual screen a driver uses in mode 13h. The driver is loaded exactly while
// vector 33h leads to its entry: unloaded, the vector leads to an IRET and
// every register comes back as it went in.
//
// In mode 13h the shown pointer is drawn into video memory, as DOS drivers
// draw it: each pixel under it kept where the screen mask's bit is set and
// cleared where not, then turned over by the cursor mask's bit (XOR with
// colour 15). What it covered is saved and put back when it moves or is
// hidden, so a program that draws or reads under a shown pointer has its
// drawing undone, or reads the pointer.
#pragma once
#include <array>
#include <cstdint>

#include "emu/bios/video_bios.h"
#include "emu/memory.h"
#include "emu/registers.h"
#include "emu/unserved.h"
#include "emu/vector_table.h"
#include "pc/constants.h"

namespace emu {

class MouseDriver : public TellsUnserved {
public:
    static constexpr uint16_t kButtonCount = 3;
    static constexpr uint16_t kMaxX = 639;
    static constexpr uint16_t kMaxY = 199;
    static constexpr uint16_t kCentreX = 320;
    static constexpr uint16_t kCentreY = 100;

    static constexpr unsigned kPointerSize = 16;
    // One row a word, the leftmost pixel in the top bit.
    struct PointerShape {
        std::array<uint16_t, kPointerSize> screen_mask;
        std::array<uint16_t, kPointerSize> cursor_mask;
        int16_t hot_x, hot_y;
    };
    // The pointer after function 0: an arrow, its tip the hot spot.
    static const PointerShape kArrow;

    MouseDriver(VectorTable& vectors, Memory& memory, const VideoBios& video)
        : vectors_(vectors), memory_(memory), video_(video) {
        reset();
    }

    // Power-on: a driver loaded, no button down and the state that function 0 sets.
    void reset();
    void int_33(Registers& r);
    // Where the mouse driver's code sits; interrupt 33h leads there while it is loaded.
    static constexpr FarPointer kEntry = {0x0070, 0x0020};
    void claim_vector(VectorTable& vectors) {
        vectors.install(INT_MOUSE, kEntry, [this](Registers& r) { int_33(r); });
    }

    // The test's hand on the mouse and on the DOS configuration.
    // Loading the driver points vector 33h at it, unloading at the IRET.
    void set_installed(bool on);
    bool installed() const { return vectors_.leads_to(INT_MOUSE, kEntry); }
    void set_position(uint16_t x, uint16_t y);  // held inside the limits, as motion would be
    // Widens or narrows the range the pointer may reach, as a program could through
    // the driver's limit functions; function 0 restores the mode 13h range.
    void set_limits(uint16_t max_x, uint16_t max_y);
    // The three buttons are MOUSE_BUTTON_LEFT, _RIGHT and _MIDDLE; higher bits
    // are reported as given, as a driver for a mouse with more buttons would.
    void set_buttons(uint16_t bits) { buttons_ = bits; }
    // The mouse itself, moved and clicked on the host: only a loaded driver
    // hears it; without one nothing of it reaches the program.
    void host_mouse(uint16_t x, uint16_t y, uint16_t buttons);

    uint16_t x() const { return x_; }
    uint16_t y() const { return y_; }
    // The driver's internal cursor flag: the cursor shows only while it is 0.
    int cursor_counter() const { return cursor_counter_; }
    bool cursor_visible() const { return cursor_counter_ == 0; }
    const PointerShape& pointer_shape() const { return shape_; }
    // The pointer is in video memory now.
    bool pointer_drawn() const { return drawn_; }

private:
    void reset_driver(Registers& r);
    void set_shape(const Registers& r);
    // The pointer taken off the screen (what it covered put back) and drawn
    // again where the mouse is, if it shows.
    void erase_pointer();
    void draw_pointer();
    void redraw_pointer() {
        erase_pointer();
        draw_pointer();
    }

    VectorTable& vectors_;
    Memory& memory_;
    const VideoBios& video_;
    PointerShape shape_ = kArrow;
    // Where the pointer was drawn (its top-left pixel) and what it covered.
    bool drawn_ = false;
    int drawn_left_ = 0, drawn_top_ = 0;
    std::array<uint8_t, kPointerSize * kPointerSize> saved_{};
    uint16_t x_ = kCentreX, y_ = kCentreY;
    uint16_t max_x_ = kMaxX, max_y_ = kMaxY;
    uint16_t buttons_ = 0;
    int cursor_counter_ = -1;
};

}  // namespace emu
