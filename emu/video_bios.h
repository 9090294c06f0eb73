// Interrupt 10h, the video BIOS: function 00h sets a video mode. Mode 13h and
// text mode 3 are modelled; both clear the new mode's display memory unless
// bit 7 of AL asks the BIOS not to, and both load the mode's default colours
// into the DAC, as a VGA BIOS does whatever bit 7 says. Every mode set puts the
// cursor at the top left.
#pragma once
#include <cstdint>

#include "emu/console.h"
#include "emu/memory.h"
#include "emu/registers.h"
#include "emu/vga_dac.h"

namespace emu {

class VideoBios {
public:
    static constexpr uint8_t kMode13h = 0x13;
    static constexpr uint8_t kTextMode = 0x03;
    // In the BIOS data area at 0040:0000: a column and a row byte per page, and the page shown.
    static constexpr uint32_t kBiosDataArea = 0x400;
    static constexpr uint32_t kCursorPositions = 0x50;
    static constexpr uint32_t kActivePage = 0x62;

    VideoBios(Memory& memory, Console& console, VgaDac& dac) : memory_(memory), console_(console), dac_(dac) {}

    void reset() { mode_ = kTextMode; }
    void int_10(Registers& r);
    uint8_t mode() const { return mode_; }

    // The mode function 00h with these registers would set.
    static bool sets_mode(const Registers& r) { return r.ah() == 0x00; }
    static uint8_t mode_asked(const Registers& r) { return r.al() & 0x7F; }

private:
    void load_default_colours();

    Memory& memory_;
    Console& console_;
    VgaDac& dac_;
    uint8_t mode_ = kTextMode;
};

}  // namespace emu
