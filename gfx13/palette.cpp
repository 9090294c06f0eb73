#include "gfx13/gfx13.h"
#include "pc/constants.h"
#include "platform/target.h"

namespace {

// Every bit of a pixel value selects the DAC register, so the colours sent are
// the colours shown whatever mask a previous program left behind.
constexpr uint8_t kPixelMaskAllBits = 0xFF;

// There is no table entry for DAC register 255: a single-entry call for it has
// nothing to send and nowhere to store, so it does nothing at all.
bool has_entry(uint8_t index) { return index < PALETTE_ENTRIES; }

// One index write; the DAC advances its register after every third data byte.
void send_entries(uint8_t first, uint16_t count) {
    platform::port_out(PORT_DAC_PIXEL_MASK, kPixelMaskAllBits);
    platform::port_out(PORT_DAC_WRITE_INDEX, first);
    for (uint16_t entry = first; entry < first + count; ++entry)
        for (uint16_t component = 0; component < 3; ++component)
            platform::port_out(PORT_DAC_DATA, palette[entry][component]);
}

void fetch_entries(uint8_t first, uint16_t count) {
    platform::port_out(PORT_DAC_PIXEL_MASK, kPixelMaskAllBits);
    platform::port_out(PORT_DAC_READ_INDEX, first);
    for (uint16_t entry = first; entry < first + count; ++entry)
        for (uint16_t component = 0; component < 3; ++component)
            palette[entry][component] = platform::port_in(PORT_DAC_DATA);
}

}  // namespace

extern "C" {

uint8_t palette[PALETTE_ENTRIES][3];

void set_palette_entry(uint8_t index) {
    if (has_entry(index)) send_entries(index, 1);
}

void set_palette(void) { send_entries(0, PALETTE_ENTRIES); }

void get_palette_entry(uint8_t index) {
    if (has_entry(index)) fetch_entries(index, 1);
}

void get_palette(void) { fetch_entries(0, PALETTE_ENTRIES); }
}
