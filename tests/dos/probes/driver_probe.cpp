// The timer, the held keys and the speaker in DOSBox, the same on every
// target. Its arguments choose:
//   rates HZ...  for each rate, the timer installed and counted over 18 BIOS
//                ticks: the calls must be 18 × 65536 / the reload, within
//                one, since the timer keeps the BIOS's tick at its own rate;
//                then DOS's time of day must have moved as the timer's calls
//                say, within two BIOS ticks
//   keys         the keyboard's handler installed: how many BIOS ticks Right
//                (the grey arrow) was held, then Escape ends it; the keys
//                still reach the BIOS
//   tones        440, 880 and 1760 Hz for half a second each, by the tick
//                clock, then silence
#include <stdint.h>

#include "keyboard/keyboard.h"
#include "pc/constants.h"
#include "platform/interrupt.h"
#include "platform/target.h"
#include "platform/tick_clock.h"
#include "speaker/speaker.h"
#include "tests/dos/probes/dpmi_print.h"
#include "timer/timer.h"
#if defined(GFX13_TARGET_PM32)
#include "platform/dos/pm32/fs_access.h"
#include "platform/target_calls/pm32_calls.h"
#else
#include "platform/dos/segment_access.h"
#endif

using dpmi_test::print;
using dpmi_test::print_decimal;

namespace {

uint32_t bios_ticks() {
#if defined(GFX13_TARGET_PM32)
    platform::load_fs(linear_selector);
    const uint32_t value = platform::fs_load<uint32_t>(BIOS_DATA_SEGMENT * 16u + BDA_TICK_COUNT);
    platform::load_fs(0);
    return value;
#else
    return platform::segment_load<uint32_t>(BIOS_DATA_SEGMENT, BDA_TICK_COUNT);
#endif
}

void wait_for_tick_edge() {
    const uint32_t start = bios_ticks();
    while (bios_ticks() == start) {
    }
}

// DOS's time of day in hundredths of a second since midnight.
uint32_t dos_time() {
    platform::interrupt_registers r;
    r.ax = DOS_GET_TIME << 8;
    platform::interrupt_call(INT_DOS, r);
    const uint32_t hours = r.cx >> 8, minutes = r.cx & 0xFF, seconds = r.dx >> 8, hundredths = r.dx & 0xFF;
    return ((hours * 60 + minutes) * 60 + seconds) * 100 + hundredths;
}

volatile uint32_t calls = 0;
void on_tick() { calls = calls + 1; }

uint32_t parse(const char* text) {
    uint32_t value = 0;
    while (*text >= '0' && *text <= '9') value = value * 10 + uint32_t(*text++ - '0');
    return value;
}

bool same_text(const char* a, const char* b) {
    while (*a != 0 && *a == *b) ++a, ++b;
    return *a == *b;
}

void rate(uint32_t hz) {
    constexpr uint32_t kTicks = 18;
    wait_for_tick_edge();
    const uint32_t time_before = dos_time();
    calls = 0;
    if (timer_install(hz, on_tick) != 0) {
        print("timer refused\r\n");
        return;
    }
    const uint32_t reload = (PIT_TICKS_PER_SECOND + hz / 2) / hz;
    wait_for_tick_edge();
    interrupts_off();
    const uint32_t first = bios_ticks(), calls_first = calls;
    interrupts_on();
    while (bios_ticks() - first < kTicks) {
    }
    interrupts_off();
    const uint32_t counted = calls - calls_first;
    interrupts_on();
    const uint32_t rate_reported = timer_rate();
    const uint32_t all_calls = calls;
    timer_remove();
    const uint32_t time_after = dos_time();
    const uint32_t expected = kTicks * PIT_FULL_COUNT / reload;
    print("timer at ");
    print_decimal(hz);
    print(" Hz: rate ");
    print_decimal(rate_reported);
    print(", ");
    print_decimal(counted);
    print(" calls in 18 BIOS ticks, ");
    print(counted + 1 >= expected && counted <= expected + 1 ? "as the BIOS count says" : "not as the BIOS count says");
    // DOS's clock against the timer's own count of the time, in hundredths.
    const uint32_t by_timer = uint32_t(uint64_t(all_calls) * reload * 100 / PIT_TICKS_PER_SECOND);
    const uint32_t by_dos = time_after - time_before;
    constexpr uint32_t kTwoTicks = 11;
    print(by_dos + kTwoTicks >= by_timer && by_dos <= by_timer + kTwoTicks ? ", DOS's time of day right\r\n"
                                                                            : ", DOS's time of day off\r\n");
}

void keys() {
    if (keyboard_install(0) != 0) {
        print("keyboard refused\r\n");
        return;
    }
    print("ready\r\n");
    uint32_t held_ticks = 0, last = bios_ticks();
    while (!key_down(KEY_SCAN_ESCAPE)) {
        const uint32_t now = bios_ticks();
        if (now != last) {
            if (key_down(KEY_EXTENDED(KEY_SCAN_RIGHT))) held_ticks += now - last;
            last = now;
        }
    }
    keyboard_remove();
    print("Right held for ");
    print_decimal(held_ticks);
    print(" BIOS ticks\r\n");
    // What the BIOS kept meanwhile: the keys reached it too. (Its buffer
    // holds 15 keys; a held key's repeats fill it, and later keys are lost.)
    uint32_t rights = 0;
    for (;;) {
        platform::interrupt_registers r;
        r.ax = 0x0100;  // a key waiting? (ZF clear if so)
        uint32_t ax = r.ax;
        bool empty;
#if defined(GFX13_TARGET_PM32)
        rm_call_regs regs{};
        regs.eax = ax;
        dpmi_simulate_interrupt(INT_KEYBOARD, &regs);
        empty = (regs.flags & 0x40) != 0;
#else
        __asm__ __volatile__("int %2" : "+a"(ax), "=@ccz"(empty) : "i"(INT_KEYBOARD) : "memory");
#endif
        if (empty) break;
        r.ax = 0;
        platform::interrupt_call(INT_KEYBOARD, r);
        if ((r.ax >> 8) == KEY_SCAN_RIGHT) ++rights;
    }
    print(rights > 0 ? "the BIOS had the keys too\r\n" : "the BIOS missed keys\r\n");
}

void tones() {
    constexpr int64_t kHalfSecond = PIT_TICKS_PER_SECOND / 2;
    const uint32_t pitches[] = {440, 880, 1760};
    for (uint32_t hz : pitches) {
        const int64_t start = tick_clock_read();
        sound(hz);
        while (tick_clock_read() - start < kHalfSecond) {
        }
    }
    nosound();
    const int64_t start = tick_clock_read();
    while (tick_clock_read() - start < kHalfSecond) {
    }
    print("tones sounded\r\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && same_text(argv[1], "rates")) {
        for (int i = 2; i < argc; ++i) rate(parse(argv[i]));
        return 0;
    }
    if (argc == 2 && same_text(argv[1], "keys")) return keys(), 0;
    if (argc == 2 && same_text(argv[1], "tones")) return tones(), 0;
    print("usage: rates HZ... | keys | tones\r\n");
    return 2;
}
