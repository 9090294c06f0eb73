// Interrupt 33h, the mouse driver: reset (0), show cursor (1), hide cursor (2)
// and position and buttons (3), with the 640 x 200 virtual screen a driver
// uses in mode 13h. The driver is loaded exactly while vector 33h leads to its
// entry: unloaded, the vector leads to an IRET and every register comes back
// as it went in.
#pragma once
#include <cstdint>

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

    explicit MouseDriver(VectorTable& vectors) : vectors_(vectors) { reset(); }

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

private:
    void reset_driver(Registers& r);

    VectorTable& vectors_;
    uint16_t x_ = kCentreX, y_ = kCentreY;
    uint16_t max_x_ = kMaxX, max_y_ = kMaxY;
    uint16_t buttons_ = 0;
    int cursor_counter_ = -1;
};

}  // namespace emu
