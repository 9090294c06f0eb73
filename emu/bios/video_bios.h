// Interrupt 10h, the video BIOS: function 00h sets a video mode. Mode 13h and
// text mode 3 are modelled; both clear the new mode's display memory unless
// bit 7 of AL asks the BIOS not to, and both load the mode's default colours
// into the DAC, as a VGA BIOS does whatever bit 7 says. Every mode set puts the
// cursor at the top left.
//
// Its ROM holds an 8 x 8 font (emu/bios/bios_font.h), which AX = 1130h reports as a
// VGA BIOS does: BH = 03h its characters 00h-7Fh, BH = 04h 80h-FFh, at ES:BP,
// with CX the current mode's character height and DL its last text row.
// Teletype output (AH = 0Eh) in mode 13h draws AL in that font into the
// frame, in colour BL, as the VGA BIOS does: 40 x 25 cells of 8 x 8, each
// character's cell written whole (background 0), the page-0 cursor in the
// BIOS data area moved on, bell ignored, backspace, carriage return and line
// feed obeyed, and the picture scrolled up a text row (the new row 0) when
// the cursor passes the last row.
#pragma once
#include <cstdint>

#include "emu/bios/console.h"
#include "emu/chips/vga_dac.h"
#include "emu/memory.h"
#include "emu/registers.h"
#include "emu/unserved.h"
#include "emu/vector_table.h"
#include "pc/constants.h"
#include "pc/mode_13h.h"

namespace emu {

class VideoBios : public TellsUnserved {
public:
    static constexpr uint8_t kMode13h = 0x13;
    static constexpr uint8_t kTextMode = 0x03;
    // In the BIOS data area at 0040:0000: a column and a row byte per page, and the page shown.
    static constexpr uint32_t kBiosDataArea = uint32_t(BIOS_DATA_SEGMENT) * PARAGRAPH_BYTES;
    static constexpr uint32_t kCursorPositions = BDA_CURSOR_POSITIONS;
    static constexpr uint32_t kActivePage = BDA_ACTIVE_PAGE;
    // The 8 x 8 font in the video BIOS's ROM: characters 00h-7Fh, then 80h-FFh.
    static constexpr uint16_t kRomSegment = 0xC000, kFontOffset = 0x0800, kFontHighOffset = kFontOffset + 0x400;
    static constexpr unsigned kTextColumns = MODE_13H_TEXT_COLUMNS, kTextRows = MODE_13H_TEXT_ROWS;

    VideoBios(Memory& memory, Console& console, VgaDac& dac) : memory_(memory), console_(console), dac_(dac) {}

    // Text mode; the ROM's font comes at the first call.
    void reset();
    // Puts the system's 8 x 8 font into the ROM, as the first int 10h does;
    // for those that read the ROM from outside before any call.
    void ensure_rom_font() {
        if (!font_in_rom_) load_rom_font();
    }
    void int_10(Registers& r);
    // Where the video BIOS's code sits; interrupt 10h leads there.
    static constexpr FarPointer kEntry = {0xF000, 0xF065};
    void claim_vector(VectorTable& vectors) {
        vectors.install(INT_VIDEO_BIOS, kEntry, [this](Registers& r) { int_10(r); });
    }
    uint8_t mode() const { return mode_; }

    // The mode function 00h with these registers would set.
    static bool sets_mode(const Registers& r) { return r.ah() == 0x00; }
    static uint8_t mode_asked(const Registers& r) { return r.al() & 0x7F; }

    // Function 0Eh: one character in `colour`; in mode 13h only.
    void teletype(uint8_t character, uint8_t colour);

private:
    void set_mode(Registers& r);
    void font_information(Registers& r);
    void load_default_colours();
    void draw_cell(unsigned column, unsigned row, uint8_t character, uint8_t colour);
    void scroll_up();
    void load_rom_font();

    Memory& memory_;
    Console& console_;
    VgaDac& dac_;
    uint8_t mode_ = kTextMode;
    bool font_in_rom_ = false;  // the ROM font is read at the first int 10h, not at power-on
};

}  // namespace emu
