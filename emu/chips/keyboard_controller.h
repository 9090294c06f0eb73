// The 8042 keyboard controller at 60h (data) and 64h (status and command),
// with the keyboard behind it. The keyboard sends scan codes of set 1 as the
// controller hands them on: a make code as a key goes down, the code with bit
// 7 set (the break code) as it comes up, each behind E0h for the grey keys.
// One byte at a time waits in the controller's output buffer (status bit 0
// set) and raises IRQ 1; the next is loaded once a read of 60h has taken it.
// A read of 60h always gives the last byte loaded, so a handler that reads it
// and then chains to the BIOS's hands the BIOS the same byte.
//
// Commands on 64h: 20h reads and 60h writes the command byte (bit 0 lets the
// controller raise IRQ 1), ADh and AEh disable and enable the keyboard, AAh
// and ABh self-tests (55h, 00h). A byte written to 60h otherwise goes to the
// keyboard, which acknowledges it (FAh), and after a reset (FFh) passes its
// self-test (AAh).
#pragma once
#include <cstdint>
#include <deque>

namespace emu {

class PortBus;

class KeyboardController {
public:
    // What the keyboard holds before the controller takes it: as a real
    // keyboard's buffer, bytes past this many are lost.
    static constexpr unsigned kKeyboardBuffer = 64;

    void reset();
    void claim_ports(PortBus& bus);

    // The keyboard sends a byte (false: its buffer was full and it is lost).
    bool keyboard_sends(uint8_t code);
    // Loads the next byte into the empty output buffer: true if it did.
    bool load_next();
    // Whether a byte loaded raises IRQ 1 (command byte bit 0).
    bool raises_irq() const;

    uint8_t read_data();
    void write_data(uint8_t value);
    uint8_t read_status() const;
    void write_command(uint8_t value);

    bool output_full() const { return output_full_; }
    unsigned waiting() const { return unsigned(keyboard_.size()); }

private:
    std::deque<uint8_t> keyboard_;
    uint8_t output_ = 0, command_byte_ = 0;
    bool output_full_ = false, keyboard_enabled_ = true;
    // Which controller command's byte the next write of 60h is: 0 none.
    uint8_t data_for_ = 0;
};

}  // namespace emu
