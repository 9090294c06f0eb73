/*
 * Keeps the BIOS tick count in emulated memory, where programs can read or change it: tick()
 * advances whatever is stored there, and set_time_of_day() starts it from the clock.
 */
#include "emu/bios/timer_tick.h"

namespace emu {

void BiosTimerTick::tick() {
    uint32_t count = ticks() + 1;
    if (count >= BIOS_TICKS_PER_DAY) {
        count = 0;
        memory_.store_real(BIOS_DATA_SEGMENT, BDA_MIDNIGHT_FLAG, 1, 1);
    }
    memory_.store_real(BIOS_DATA_SEGMENT, BDA_TICK_COUNT, 4, count);
    call_(INT_USER_TICK);
    // Comes last: while IRQ 0 is in service, the master's pending() offers no other interrupt.
    pics_.master.write_command(PIC_END_OF_INTERRUPT);
}

uint32_t BiosTimerTick::ticks_of_time_of_day(int64_t nanos) {
    // A day's nanoseconds times the PIT rate overflow 64 bits.
    const __int128 clocks = __int128(nanos) * PIT_TICKS_PER_SECOND / Clock::kNanosPerSecond;
    return uint32_t(clocks / PIT_FULL_COUNT);
}

void BiosTimerTick::set_time_of_day() {
    const int64_t day = 86400 * Clock::kNanosPerSecond;
    const int64_t now = clock_.now();
    // The second remainder brings times before the epoch into range: -1 becomes day - 1.
    const int64_t since_midnight = ((now % day) + day) % day;
    memory_.store_real(BIOS_DATA_SEGMENT, BDA_TICK_COUNT, 4, ticks_of_time_of_day(since_midnight));
    memory_.store_real(BIOS_DATA_SEGMENT, BDA_MIDNIGHT_FLAG, 1, 0);
}

}  // namespace emu
