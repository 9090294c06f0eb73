// The BIOS's handler of IRQ 0 (interrupt 08h): each tick of counter 0 adds
// one to the dword at 0040:006Ch, which counts the ticks since midnight and
// wraps after 1800B0h of them (a day of 18.2 Hz ticks), setting the midnight
// flag at 0040:0070h; then interrupt 1Ch, the tick a program may hook; then
// the end of interrupt. The count starts from the time of day at power-on, as
// the BIOS sets it from the real-time clock.
#pragma once
#include <cstdint>
#include <functional>

#include "emu/chips/interrupt_controller.h"
#include "emu/clock.h"
#include "emu/memory.h"
#include "emu/vector_table.h"
#include "pc/constants.h"

namespace emu {

class BiosTimerTick {
public:
    static constexpr FarPointer kEntry = {0xF000, 0xFEA5};

    // `call` raises a software interrupt through the vector table.
    BiosTimerTick(Memory& memory, const Clock& clock, InterruptControllers& pics, std::function<void(uint8_t)> call)
        : memory_(memory), clock_(clock), pics_(pics), call_(std::move(call)) {}

    void reset() { set_time_of_day(); }
    void claim_vector(VectorTable& vectors) {
        vectors.install(INT_TIMER, kEntry, [this](Registers&) { tick(); });
    }

    void tick();
    // The tick count of the clock's time of day, the midnight flag clear.
    void set_time_of_day();
    uint32_t ticks() const { return memory_.load_real(BIOS_DATA_SEGMENT, BDA_TICK_COUNT, 4); }
    // The ticks in a day's time `nanos` past midnight, as the BIOS counts them.
    static uint32_t ticks_of_time_of_day(int64_t nanos_since_midnight);

private:
    Memory& memory_;
    const Clock& clock_;
    InterruptControllers& pics_;
    std::function<void(uint8_t)> call_;
};

}  // namespace emu
