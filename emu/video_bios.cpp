/*
 * Carries out a mode set in order: record the mode, load its colours, reset the cursor data, then
 * clear the display unless told not to. Other functions return with nothing changed.
 */
#include "emu/video_bios.h"

#include <cstring>

#include "emu/default_palettes.h"
#include "platform/pc_constants.h"

namespace emu {

// Picks the palette by mode_, so the new mode must be stored first; modes other than these two
// leave the DAC as it is.
void VideoBios::load_default_colours() {
    if (mode_ == kMode13h) {
        for (unsigned reg = 0; reg < kDefaultMode13hPalette.size(); ++reg)
            dac_.set_colour(uint8_t(reg), kDefaultMode13hPalette[reg]);
    } else if (mode_ == kTextMode) {
        for (unsigned reg = 0; reg < kDefaultTextPalette.size(); ++reg)
            dac_.set_colour(uint8_t(reg), kDefaultTextPalette[reg]);
    }
}

void VideoBios::int_10(Registers& r) {
    if (!sets_mode(r)) return;
    const bool clear = (r.al() & VIDEO_MODE_NO_CLEAR) == 0;
    mode_ = mode_asked(r);
    load_default_colours();
    // Every mode set homes the cursor of all eight pages and shows page 0.
    uint8_t* bios_data = memory_.bytes() + kBiosDataArea;
    std::memset(bios_data + kCursorPositions, 0, 16);
    bios_data[kActivePage] = 0;
    if (!clear) return;
    if (mode_ == kMode13h) {
        // Clears the full 64 KB, beyond the 64000 bytes that 320 x 200 pixels show.
        std::memset(memory_.bytes() + VIDEO_LINEAR_BASE, 0, 0x10000);
    } else if (mode_ == kTextMode) {
        uint8_t* cells = memory_.bytes() + Memory::linear(TEXT_SEGMENT, 0);
        for (unsigned i = 0; i < 80 * 25; ++i) {
            cells[2 * i] = ' ';
            cells[2 * i + 1] = 0x07;
        }
        console_.clear_screen();
    }
}

}  // namespace emu
