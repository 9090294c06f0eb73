// A plasma: three sine waves summed per pixel, computed into a back buffer in
// the program's memory and copied into the frame at each vertical retrace,
// over a palette of smooth colour bands, with the frame rate drawn in the
// BIOS font in the top left corner. Escape ends it.
//   plasma              runs until Escape
//   plasma --frames N   ends after N frames as well (for tests and screenshots)
#include <stdint.h>

#include "gfx13/gfx13.h"
#include "keyboard/keyboard.h"
#include "pacing.h"
#include "platform/console.h"
#include "pc/constants.h"
#include "platform/tick_clock.h"

namespace {

constexpr uint8_t kText = 254, kShadow = 0;  // the text's colours; the plasma has 1 to 253
constexpr unsigned kBands = 253;

uint8_t buffer[FRAME_BYTES];
int8_t sine[256];  // one turn in 256 steps, amplitude 127

// An integer sine for a freestanding program (no maths library): over half a
// turn, x in 0..128, sin is close to 16 p / (81920 - 4 p) with p = x (128 - x)
// (Bhaskara's rational form, off by less than 0.002).
void make_sine() {
    for (unsigned i = 0; i < 256; ++i) {
        const unsigned x = i & 127, p = x * (128 - x);
        const int v = int(127 * 16 * p / (81920 - 4 * p));
        sine[i] = int8_t(i < 128 ? v : -v);
    }
}

// Bands of red, gold, green and blue, each rising and falling smoothly.
void make_palette() {
    for (unsigned i = 0; i < kBands; ++i) {
        const unsigned phase = i * 256 / kBands;
        palette[1 + i][0] = uint8_t(32 + sine[phase & 255] / 4);
        palette[1 + i][1] = uint8_t(32 + sine[(phase + 85) & 255] / 4);
        palette[1 + i][2] = uint8_t(32 + sine[(phase * 2 + 170) & 255] / 4);
    }
    palette[kShadow][0] = palette[kShadow][1] = palette[kShadow][2] = 0;
    palette[kText][0] = palette[kText][1] = palette[kText][2] = 63;
    set_palette();
}

// The three waves of frame t: one along the columns, one along the rows, one
// across both; the first two are summed once a column and once a row.
void render(unsigned t) {
    int columns[SCREEN_WIDTH], rows[SCREEN_HEIGHT];
    for (unsigned x = 0; x < SCREEN_WIDTH; ++x) columns[x] = sine[(x * 2 + t * 3) & 255] + sine[(x + t) & 255];
    for (unsigned y = 0; y < SCREEN_HEIGHT; ++y) rows[y] = sine[(y * 3 + t * 2) & 255];
    uint8_t* pixel = buffer;
    for (unsigned y = 0; y < SCREEN_HEIGHT; ++y)
        for (unsigned x = 0; x < SCREEN_WIDTH; ++x) {
            const int sum = columns[x] + rows[y] + sine[(x + y * 2 - t * 4) & 255];  // -508 .. 508
            *pixel++ = uint8_t(1 + unsigned(sum + 508) * (kBands - 1) / 1016);
        }
}

// "NN.N fps" from a rate in tenths.
void format_rate(unsigned tenths, char* text) {
    char digits[12];
    unsigned n = 0;
    do {
        digits[n++] = char('0' + tenths % 10);
        tenths /= 10;
    } while (tenths > 0 || n < 2);
    unsigned at = 0;
    while (n > 1) text[at++] = digits[--n];
    text[at++] = '.';
    text[at++] = digits[0];
    for (const char* unit = " fps"; *unit; ++unit) text[at++] = *unit;
    text[at] = '\0';
}

bool escape_pressed() {
    bool escape = false;
    while (key_waiting())
        if (KEY_SCAN(read_key()) == KEY_SCAN_ESCAPE) escape = true;
    return escape;
}

}  // namespace

int main(int argc, char** argv) {
    const unsigned frames = examples::frames_argument(argc, argv, examples::kEndless);
    make_sine();
    set_mode13();
    make_palette();
    char rate[16] = "-- fps";
    int64_t since = tick_clock_read();
    unsigned frame = 0, counted = 0;
    while (frame != frames) {
        render(frame);
        wait_retrace();
        copy_to_frame(buffer);
        draw_text(5, 5, rate, kShadow);
        draw_text(4, 4, rate, kText);
        ++frame;
        // The rate over the last 70 frames, from the PIT tick count; in 32
        // bits (70 * 10 * 1193180 fits), as DOS has no 64-bit division.
        if (++counted == examples::kFramesPerSecond) {
            const int64_t now = tick_clock_read(), elapsed = now - since;
            if (elapsed > 0 && elapsed < 0x7FFFFFFF)
                format_rate(counted * 10u * PIT_TICKS_PER_SECOND / uint32_t(elapsed), rate);
            since = now;
            counted = 0;
        }
        if (escape_pressed()) break;
    }
    set_textmode();
    console_printf("plasma: %u frames, last rate %s\n", frame, rate);
    return 0;
}
