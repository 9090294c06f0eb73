#include "emu/bios/video_bios.h"

#include <cstring>

#include "emu/bios/bios_font.h"
#include "emu/bios/default_palettes.h"
#include "pc/constants.h"
#include "pc/mode_13h.h"

namespace emu {

namespace {
constexpr uint8_t kBell = 0x07, kBackspace = 0x08, kLineFeed = 0x0A, kCarriageReturn = 0x0D;
constexpr unsigned kWidth = MODE_13H_WIDTH, kCell = MODE_13H_TEXT_CELL;
}  // namespace

void VideoBios::reset() {
    mode_ = kTextMode;
    font_in_rom_ = false;
}

// Reading the system's console font costs a program that never calls the
// video BIOS (the memory report) a good part of its start: it is read when
// the BIOS is first called, before anything of it can be asked where the font is.
void VideoBios::load_rom_font() {
    const BiosFont& font = bios_font_8x8();
    std::memcpy(memory_.bytes() + Memory::linear(kRomSegment, kFontOffset), font.data(), font.size());
    font_in_rom_ = true;
}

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
    ensure_rom_font();
    if (sets_mode(r)) return set_mode(r);
    if (r.ax() == VIDEO_FONT_INFORMATION) return font_information(r);
    if (r.ah() == VIDEO_TELETYPE) return teletype(r.al(), r.bl());
    // As the BIOS leaves a function it does not have: registers as they were.
    if (r.ah() == (VIDEO_FONT_INFORMATION >> 8))
        not_served(INT_VIDEO_BIOS, "AX", r.ax());
    else
        not_served(INT_VIDEO_BIOS, "AH", r.ah());
}

void VideoBios::set_mode(Registers& r) {
    const bool clear = (r.al() & VIDEO_MODE_NO_CLEAR) == 0;
    mode_ = mode_asked(r);
    load_default_colours();
    // Every mode set homes the cursor of all eight pages and shows page 0.
    uint8_t* bios_data = memory_.bytes() + kBiosDataArea;
    std::memset(bios_data + kCursorPositions, 0, 16);
    bios_data[kActivePage] = 0;
    if (!clear) return;
    if (mode_ == kMode13h) {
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

// Only the 8 x 8 font is in this ROM; asked for another, the BIOS leaves the
// registers as they were.
void VideoBios::font_information(Registers& r) {
    const uint8_t which = uint8_t(r.ebx >> 8);
    if (which != VIDEO_FONT_8X8_LOW && which != VIDEO_FONT_8X8_HIGH) return;
    r.es = kRomSegment;
    r.ebp = (r.ebp & 0xFFFF0000u) | (which == VIDEO_FONT_8X8_LOW ? kFontOffset : kFontHighOffset);
    r.set_cx(mode_ == kMode13h ? kCell : 16);
    r.edx = (r.edx & 0xFFFFFF00u) | (kTextRows - 1);
}

void VideoBios::draw_cell(unsigned column, unsigned row, uint8_t character, uint8_t colour) {
    const uint8_t* glyph = memory_.bytes() + Memory::linear(kRomSegment, uint16_t(kFontOffset + character * kCell));
    uint8_t* cell = memory_.bytes() + VIDEO_LINEAR_BASE + (row * kCell) * kWidth + column * kCell;
    for (unsigned y = 0; y < kCell; ++y)
        for (unsigned x = 0; x < kCell; ++x) cell[y * kWidth + x] = (glyph[y] & (0x80 >> x)) ? colour : 0;
}

void VideoBios::scroll_up() {
    uint8_t* frame = memory_.bytes() + VIDEO_LINEAR_BASE;
    const unsigned row_bytes = kCell * kWidth, text_bytes = kTextRows * row_bytes;
    std::memmove(frame, frame + row_bytes, text_bytes - row_bytes);
    std::memset(frame + text_bytes - row_bytes, 0, row_bytes);
}

void VideoBios::teletype(uint8_t character, uint8_t colour) {
    if (mode_ != kMode13h) return;
    ensure_rom_font();
    uint8_t* cursor = memory_.bytes() + kBiosDataArea + kCursorPositions;  // page 0: column, row
    unsigned column = cursor[0] < kTextColumns ? cursor[0] : kTextColumns - 1;
    unsigned row = cursor[1] < kTextRows ? cursor[1] : kTextRows - 1;
    switch (character) {
    case kBell: break;
    case kBackspace: if (column > 0) --column; break;
    case kCarriageReturn: column = 0; break;
    case kLineFeed: ++row; break;
    default:
        draw_cell(column, row, character, colour);
        if (++column == kTextColumns) {
            column = 0;
            ++row;
        }
        break;
    }
    if (row == kTextRows) {
        scroll_up();
        row = kTextRows - 1;
    }
    cursor[0] = uint8_t(column);
    cursor[1] = uint8_t(row);
}

}  // namespace emu
