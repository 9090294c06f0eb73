// Uses the DPMI host as the library does: a selector of its own for the
// frame, reached through the platform's FS access, mode switches and DOS
// output through 0300h, the BIOS clock running
// while it works, and the exit status given on its command line through
// int 21h 4Ch.
#include <stdint.h>

#include "gfx13/gfx13.h"
#include "platform/dos/pm32/dpmi.h"
#include "platform/memory.h"
#include "pc/constants.h"
#include "platform/target_calls/pm32_calls.h"
#include "tests/dos/probes/dpmi_print.h"

using dpmi_test::print;
using dpmi_test::print_decimal;
using dpmi_test::print_hex;

namespace {

constexpr uint32_t kBiosTickCount = 0x46C;
constexpr uint8_t kVideoReadPixel = 0x0D;
constexpr uint16_t kPixelCount = 320;

void set_mode(uint16_t ax) {
    rm_call_regs regs{};
    regs.eax = ax;
    dpmi::simulate_interrupt(INT_VIDEO_BIOS, &regs);
}

uint8_t bios_read_pixel(uint16_t x, uint16_t y) {
    rm_call_regs regs{};
    regs.eax = kVideoReadPixel << 8;
    regs.ecx = x;
    regs.edx = y;
    dpmi::simulate_interrupt(INT_VIDEO_BIOS, &regs);
    return uint8_t(regs.eax);
}

uint16_t read_fs() {
    uint16_t s;
    asm volatile("movw %%fs, %w0" : "=r"(s));
    return s;
}

// A pixel's colour from its position, different for neighbours.
uint8_t pattern(uint16_t x, uint16_t y) { return uint8_t(x * 7 + y * 13 + 1); }

int status_argument(int argc, char** argv) {
    if (argc < 2) return 0;
    int status = 0;
    for (const char* p = argv[1]; *p >= '0' && *p <= '9'; ++p) status = status * 10 + (*p - '0');
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    const dpmi::result selector = dpmi::allocate_descriptors(1);
    if (selector.failed) {
        print("allocate failed\r\n");
        return 1;
    }
    const dpmi::result limit = dpmi::set_segment_limit(selector.ax, 0xFFFFFFFFu);
    print("selector ");
    print_hex(selector.ax, 4);
    print(limit.failed ? ", limit refused\r\n" : ", limit FFFFFFFF\r\n");

    set_mode(VIDEO_SET_MODE_13H);
    platform::load_fs(selector.ax);
    for (uint16_t y = 0; y < 2; ++y)
        for (uint16_t x = 0; x < kPixelCount; ++x) platform::fs_store<uint8_t>(VIDEO_LINEAR_BASE + y * SCREEN_WIDTH + x, pattern(x, y));
    platform::fs_store<uint8_t>(VIDEO_LINEAR_BASE + FRAME_BYTES - 1, 0x5A);
    unsigned matching = 0;
    for (uint16_t y = 0; y < 2; ++y)
        for (uint16_t x = 0; x < kPixelCount; ++x) matching += bios_read_pixel(x, y) == pattern(x, y);
    const uint8_t last = bios_read_pixel(SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1);
    const uint32_t word = platform::fs_load<uint32_t>(VIDEO_LINEAR_BASE + SCREEN_WIDTH);
    set_mode(VIDEO_SET_MODE_TEXT);

    print("pixels written through FS that the BIOS reads back: ");
    print_decimal(matching);
    print(" of ");
    print_decimal(2 * kPixelCount);
    print("\r\nlast frame byte: ");
    print_hex(last, 2);
    print("\r\nframe offset 320 read through FS: ");
    print_hex(word, 8);
    print("\r\n");

    // The BIOS clock counts on while the program runs in protected mode.
    const uint32_t ticks_before = platform::fs_load<uint32_t>(kBiosTickCount);
    uint32_t ticks_after = ticks_before;
    for (uint32_t spin = 0; spin < 200000000u && ticks_after - ticks_before < 3; ++spin) ticks_after = platform::fs_load<uint32_t>(kBiosTickCount);
    print("BIOS ticks counted while waiting: ");
    print_decimal(ticks_after - ticks_before);
    print("\r\n");

    const dpmi::result freed = dpmi::free_descriptor(selector.ax);
    print(freed.failed ? "free refused" : "freed");
    print(", FS afterwards ");
    print_hex(read_fs(), 4);
    print("\r\n");
    return status_argument(argc, argv);
}
