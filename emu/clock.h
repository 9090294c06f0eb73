// The machine's one time source. The PIT tick count and the DOS date and time
// are both read from it. By default the DOS date and time follow the host's
// wall clock in local time, and the PIT counts a monotonic host clock, so that
// a daylight-saving change or a step of the wall clock during a run moves no
// elapsed tick count. Tests switch to a fake they set and advance, which both
// follow alike.
#pragma once
#include <cstdint>

namespace emu {

struct CivilTime {
    uint16_t year;
    uint8_t month, day, weekday;  // weekday: 0 = Sunday
    uint8_t hour, minute, second, hundredths;
};

// Where the host path reads its time: both in nanoseconds.
struct HostTime {
    int64_t (*local_wall)();  // since 1970-01-01 00:00:00 local time
    int64_t (*monotonic)();   // since an arbitrary origin; never steps back
};

// The host's own clocks: system_clock with the current UTC offset, and steady_clock.
extern const HostTime kHostTime;

class Clock {
public:
    static constexpr int64_t kNanosPerSecond = 1000000000;

    void reset() { fake_ = false; fake_now_ = 0; host_ = &kHostTime; }

    void use_fake(int64_t nanos_since_1970) { fake_ = true; fake_now_ = nanos_since_1970; }
    void use_host(const HostTime& source = kHostTime) { fake_ = false; host_ = &source; }
    void advance(int64_t nanos) { fake_now_ += nanos; }

    // Local time in nanoseconds since 1970-01-01 00:00:00.
    int64_t now() const;
    // The PIT input clock (1,193,180 Hz): it runs on across midnight. The fake
    // counts from 1970, the host from its monotonic clock's origin.
    int64_t pit_ticks() const;
    // The count the PIT and the VGA's beam follow, in nanoseconds.
    int64_t monotonic_nanos() const { return fake_ ? fake_now_ : host_->monotonic(); }
    CivilTime civil() const { return civil_from(now()); }

    static CivilTime civil_from(int64_t nanos_since_1970);
    static int64_t nanos_from(uint16_t year, uint8_t month, uint8_t day, uint8_t hour = 0,
                              uint8_t minute = 0, uint8_t second = 0);

private:
    bool fake_ = false;
    int64_t fake_now_ = 0;
    const HostTime* host_ = &kHostTime;
};

}  // namespace emu
