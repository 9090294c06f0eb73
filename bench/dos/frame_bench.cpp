// The library's frame routines beside hand-written loops of the same stores
// (reference_loops.asm), timed in one DOS run by the BIOS tick count. Run at
// fixed cycles, DOSBox's ticks follow emulated time, so each rate is a count
// of emulated instructions and the ratios do not depend on the host.
#include <stdint.h>

#include "gfx13/gfx13.h"
#include "platform/console.h"
#include "platform/dos/segment_access.h"

extern "C" {
void reference_clear_call_far(uint8_t colour);
void reference_clear_call_split(uint8_t colour);
void reference_clear_inline(uint8_t colour);
void reference_clear_rep_stosw(uint8_t colour);
void reference_fill_call_far(uint8_t colour);
}

namespace {

constexpr uint16_t kBiosDataSegment = 0x0040;
constexpr uint16_t kTickCount = 0x006C;  // 1,193,180 / 65536 ticks per second
constexpr uint32_t kTicksPerMeasurement = 40;

uint32_t ticks() { return platform::segment_load<uint32_t>(kBiosDataSegment, kTickCount); }

void library_clear(uint8_t colour) { clear_screen(colour); }
void library_fill(uint8_t colour) { fill_rect(0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, colour); }

// Frames per 1000 ticks: as many runs as fit in kTicksPerMeasurement ticks,
// started on a tick's edge.
uint32_t frames_per_kilotick(void (*routine)(uint8_t)) {
    const uint32_t edge = ticks();
    while (ticks() == edge) {
    }
    const uint32_t start = ticks();
    uint32_t frames = 0, now;
    do {
        routine(uint8_t(frames));
        ++frames;
        now = ticks();
    } while (now - start < kTicksPerMeasurement);
    return frames * 1000 / (now - start);
}

struct measurement {
    const char* name;
    void (*routine)(uint8_t);
    uint32_t rate = 0;
};

// 1000 ticks last 54.925 s: frames per second = rate * 18.2065 / 1000.
void print_rate(const char* name, uint32_t rate) {
    const uint32_t per_second_x100 = rate * 9103 / 5000;
    console_printf("  %s: %u.%u%u frames/s\n", name, unsigned(per_second_x100 / 100), unsigned(per_second_x100 / 10 % 10),
                   unsigned(per_second_x100 % 10));
}

void print_ratio(const char* what, uint32_t numerator, uint32_t denominator) {
    const uint32_t thousandths = denominator != 0 ? numerator * 1000 / denominator : 0;
    console_printf("  ratio %s: %u.%u%u%u\n", what, unsigned(thousandths / 1000), unsigned(thousandths / 100 % 10),
                   unsigned(thousandths / 10 % 10), unsigned(thousandths % 10));
}

}  // namespace

int main() {
    measurement clear[] = {
        {"clear_screen (library, one far_pokew call per word)", library_clear},
        {"reference: one call per word, far address in a register", reference_clear_call_far},
        {"reference: one call per word, segment and offset in registers", reference_clear_call_split},
        {"reference: word stores in line", reference_clear_inline},
        {"reference: rep stosw (for scale)", reference_clear_rep_stosw},
    };
    measurement fill[] = {
        {"fill_rect over the frame (library, one far_pokeb call per byte)", library_fill},
        {"reference: one call per byte, far address in a register", reference_fill_call_far},
    };
    set_mode13();
    for (measurement& m : clear) m.rate = frames_per_kilotick(m.routine);
    for (measurement& m : fill) m.rate = frames_per_kilotick(m.routine);
    set_textmode();

    console_printf("gfx13 %s target, frames per second of emulated time\n", GFX13_TARGET_NAME);
    for (const measurement& m : clear) print_rate(m.name, m.rate);
    print_ratio("clear_screen / call per word, far address", clear[0].rate, clear[1].rate);
    print_ratio("clear_screen / call per word, segment and offset", clear[0].rate, clear[2].rate);
    print_ratio("clear_screen / stores in line", clear[0].rate, clear[3].rate);
    for (const measurement& m : fill) print_rate(m.name, m.rate);
    print_ratio("fill_rect / call per byte, far address", fill[0].rate, fill[1].rate);
    return 0;
}
