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

    void reset() { fake_ = false; steady_ = false; fake_now_ = 0; host_ = &kHostTime; ++source_; }

    void use_fake(int64_t nanos_since_1970) { fake_ = true; steady_ = false; fake_now_ = nanos_since_1970; ++source_; }
    void use_host(const HostTime& source = kHostTime) { fake_ = false; steady_ = false; host_ = &source; ++source_; }
    // Changes at every switch of the time source: what was timed on the old
    // one (the timer's counts) is started again on the new one.
    unsigned source() const { return source_; }
    void advance(int64_t nanos) { fake_now_ += nanos; }

    // Machine time driven by the program's progress (GFX13_CLOCK=steady): a
    // fake clock that the machine itself moves on, by a step at each of the
    // program's entries and to the moment a wait ends at each wait. The same
    // program with the same script then sees the same times on every run.
    void use_steady(int64_t nanos_since_1970) { use_fake(nanos_since_1970); steady_ = true; }
    bool steady() const { return steady_; }
    // The host's own clocks: a wait is a sleep. (A test's own time source, or
    // a fake, is moved by the test: a wait there is no wait.)
    bool follows_host() const { return !fake_ && host_ == &kHostTime; }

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
    bool fake_ = false, steady_ = false;
    unsigned source_ = 0;
    int64_t fake_now_ = 0;
    const HostTime* host_ = &kHostTime;
};

}  // namespace emu
