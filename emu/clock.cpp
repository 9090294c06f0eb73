/*
 * Turns a count of nanoseconds into PIT ticks or a calendar date and time, and a date back into
 * nanoseconds. The date comes from `now`, the ticks from `monotonic_nanos`; on the host these are
 * separate clocks, on the fake one shared count. Both day conversions reckon in 400-year eras of
 * 146097 days and in years that begin on 1 March.
 */
#include "emu/clock.h"

#include <chrono>
#include <ctime>

#include "pc/constants.h"

namespace emu {

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
int64_t days_from_civil(int64_t y, unsigned m, unsigned d) {
    // January and February belong to the year before, which puts the leap day last and keeps it
    // from shifting any month's start.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01 the era is 4, yoe 369, doy 306 and doe 135080: 584388 + 135080 - 719468 = 0.
    return era * 146097 + int64_t(doe) - 719468;
}

void civil_from_days(int64_t z, int64_t& y, unsigned& m, unsigned& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = int64_t(yoe) + era * 400 + (m <= 2);
}

// Rounds down where `/` rounds towards zero: one second before 1970 is in day -1, not day 0.
int64_t floor_div(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

int64_t host_local_wall() {
    const auto wall = std::chrono::system_clock::now().time_since_epoch();
    const int64_t nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(wall).count();
    const std::time_t secs = std::time_t(nanos / Clock::kNanosPerSecond);
    std::tm local{};
    localtime_r(&secs, &local);
    return nanos + int64_t(local.tm_gmtoff) * Clock::kNanosPerSecond;
}

int64_t host_monotonic() {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(since).count();
}

}  // namespace

const HostTime kHostTime = {host_local_wall, host_monotonic};

int64_t Clock::now() const { return fake_ ? fake_now_ : host_->local_wall(); }

int64_t Clock::pit_ticks() const {
    const int64_t nanos = monotonic_nanos();
    // In 64 bits the product would overflow after little more than two hours of nanoseconds.
    const __int128 ticks = __int128(nanos) * PIT_TICKS_PER_SECOND / kNanosPerSecond;
    return int64_t(ticks);
}

CivilTime Clock::civil_from(int64_t nanos) {
    const int64_t secs = floor_div(nanos, kNanosPerSecond);
    const int64_t days = floor_div(secs, 86400);
    const int64_t in_day = secs - days * 86400;
    int64_t y;
    unsigned m, d;
    civil_from_days(days, y, m, d);
    CivilTime t{};
    t.year = uint16_t(y);
    t.month = uint8_t(m);
    t.day = uint8_t(d);
    // `days % 7` may be as low as -6, so 11 keeps the sum positive: day 0 gives 4, day -1 gives 3.
    t.weekday = uint8_t((days % 7 + 11) % 7);  // 1970-01-01 was a Thursday
    t.hour = uint8_t(in_day / 3600);
    t.minute = uint8_t(in_day / 60 % 60);
    t.second = uint8_t(in_day % 60);
    t.hundredths = uint8_t((nanos - secs * kNanosPerSecond) / 10000000);
    return t;
}

int64_t Clock::nanos_from(uint16_t year, uint8_t month, uint8_t day, uint8_t hour, uint8_t minute,
                          uint8_t second) {
    const int64_t secs = days_from_civil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
    return secs * kNanosPerSecond;
}

}  // namespace emu
