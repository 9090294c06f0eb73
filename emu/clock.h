// The machine's one time source. The PIT tick count and the DOS date and time
// are both read from it, so they always agree. By default it follows the host's
// wall clock in local time; tests switch it to a fake they set and advance.
#pragma once
#include <cstdint>

namespace emu {

struct CivilTime {
    uint16_t year;
    uint8_t month, day, weekday;  // weekday: 0 = Sunday
    uint8_t hour, minute, second, hundredths;
};

class Clock {
public:
    static constexpr int64_t kNanosPerSecond = 1000000000;

    void reset() { fake_ = false; fake_now_ = 0; }

    void use_fake(int64_t nanos_since_1970) { fake_ = true; fake_now_ = nanos_since_1970; }
    void use_host() { fake_ = false; }
    void advance(int64_t nanos) { fake_now_ += nanos; }

    // Local time in nanoseconds since 1970-01-01 00:00:00.
    int64_t now() const;
    // The PIT input clock (1,193,180 Hz), counted from 1970: it runs on across midnight.
    int64_t pit_ticks() const;
    CivilTime civil() const { return civil_from(now()); }

    static CivilTime civil_from(int64_t nanos_since_1970);
    static int64_t nanos_from(uint16_t year, uint8_t month, uint8_t day, uint8_t hour = 0,
                              uint8_t minute = 0, uint8_t second = 0);

private:
    bool fake_ = false;
    int64_t fake_now_ = 0;
};

}  // namespace emu
