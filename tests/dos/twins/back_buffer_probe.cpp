// A back buffer copied into the frame, then the texts of probe_pictures.h
// drawn over it, then a few characters of BIOS teletype, and the video BIOS's
// 8 x 8 font as int 10h AX = 1130h reports it: the frame after the copy (64000
// bytes), after the texts (64000), after the teletype (64000) and the font
// (2048) go to the file named by the first argument. Built for the host and for DOS from this one source; the fonts
// differ, so each file's texts are held against its own font.
#include <stdint.h>

#include "back_buffer.h"
#include "dump_file.h"
#include "gfx13/access/frame_access.h"
#include "gfx13/gfx13.h"
#include "platform/console.h"
#include "pc/constants.h"
#include "platform/target.h"

namespace {

void dump_frame() {
    uint8_t row[SCREEN_WIDTH];
    for (uint16_t y = 0; y < SCREEN_HEIGHT; ++y) {
        for (uint16_t x = 0; x < SCREEN_WIDTH; ++x) row[x] = get_pixel(x, y);
        dump_write(row, sizeof row);
    }
}

// The font read the way draw_text reads it.
void dump_font() {
    const uint8_t halves[] = {VIDEO_FONT_8X8_LOW, VIDEO_FONT_8X8_HIGH};
    for (const uint8_t half : halves) {
        platform::interrupt_registers r;
        r.ax = VIDEO_FONT_INFORMATION;
        r.bx = uint16_t(half << 8);
        platform::interrupt_call(INT_VIDEO_BIOS, r);
        uint8_t glyphs[128 * 8];
        for (uint16_t i = 0; i < sizeof glyphs; ++i) glyphs[i] = frame::real_peekb(r.es, uint16_t(r.bp + i));
        dump_write(glyphs, sizeof glyphs);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const back_buffer_t buffer = test_buffer::make();
    if (!buffer) {
        console_printf("no memory for the back buffer\n");
        return 3;
    }
    test_buffer::fill(buffer);
    set_mode13();
    if (!dump_open(argv[1])) return 1;
    copy_to_frame(buffer);
    dump_frame();
    for (const probe::text_case& t : probe::kTexts) draw_text(t.x, t.y, t.text, t.colour);
    dump_frame();
    for (const char* c = probe::kTeletype; *c; ++c) {
        platform::interrupt_registers r;
        r.ax = uint16_t(VIDEO_TELETYPE << 8 | uint8_t(*c));
        r.bx = probe::kTeletypeColour;
        platform::interrupt_call(INT_VIDEO_BIOS, r);
    }
    dump_frame();
    dump_font();
    const bool written = dump_close();
    set_textmode();
    test_buffer::release(buffer);
    return written ? 0 : 1;
}
