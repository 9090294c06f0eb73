// The BIOS's handler of IRQ 1 (interrupt 09h): it reads the byte the keyboard
// controller holds on port 60h and keeps the shift flags at 0040:0017 from
// the shift keys' make and break codes (Caps, Num and Scroll Lock and Insert
// toggle on a make), remembers an E0h prefix (0040:0096h bit 1) so that the
// next code is a grey key, and stores each other key's make code in the
// type-ahead buffer as the word the keyboard BIOS hands over. Then the end of
// interrupt.
#pragma once
#include <cstdint>

#include "emu/bios/keyboard_bios.h"
#include "emu/chips/interrupt_controller.h"
#include "emu/chips/keyboard_controller.h"
#include "emu/memory.h"
#include "emu/vector_table.h"
#include "pc/constants.h"

namespace emu {

class BiosKeyboardInterrupt {
public:
    static constexpr FarPointer kEntry = {0xF000, 0xE987};

    BiosKeyboardInterrupt(Memory& memory, KeyboardController& controller, KeyboardBios& bios, InterruptControllers& pics)
        : memory_(memory), controller_(controller), bios_(bios), pics_(pics) {}

    void claim_vector(VectorTable& vectors) {
        vectors.install(INT_KEYBOARD_HARDWARE, kEntry, [this](Registers&) { handle(controller_.read_data()); });
    }

    // What the handler does with one byte from port 60h, the end of interrupt included.
    void handle(uint8_t code);

private:
    void take(uint8_t code);
    uint8_t flags3() const { return uint8_t(memory_.load_real(BIOS_DATA_SEGMENT, BDA_KEYBOARD_FLAGS3, 1)); }
    void set_flags3(uint8_t v) { memory_.store_real(BIOS_DATA_SEGMENT, BDA_KEYBOARD_FLAGS3, 1, v); }

    Memory& memory_;
    KeyboardController& controller_;
    KeyboardBios& bios_;
    InterruptControllers& pics_;
};

}  // namespace emu
