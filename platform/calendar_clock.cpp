#include "platform/calendar_clock.h"

#include "pc/constants.h"
#include "platform/target.h"

namespace {

struct Date {
    uint16_t year;
    uint8_t month, day;
    bool operator==(const Date& o) const { return year == o.year && month == o.month && day == o.day; }
};

Date dos_date() {
    const platform::interrupt_result r = platform::interrupt_ax(INT_DOS, DOS_GET_DATE << 8);
    return {r.cx, uint8_t(r.dx >> 8), uint8_t(r.dx)};
}

uint32_t dos_seconds_of_day() {
    const platform::interrupt_result r = platform::interrupt_ax(INT_DOS, DOS_GET_TIME << 8);
    return uint32_t(r.cx >> 8) * 3600u + uint32_t(r.cx & 0xFF) * 60u + uint32_t(r.dx >> 8);
}

bool leap(uint32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

uint32_t days_since_1970(const Date& d) {
    static const uint16_t before_month[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    uint32_t days = 0;
    for (uint32_t y = 1970; y < d.year; ++y) days += leap(y) ? 366 : 365;
    const unsigned month = d.month >= 1 && d.month <= 12 ? d.month : 1;
    days += before_month[month - 1] + (month > 2 && leap(d.year) ? 1 : 0);
    return days + d.day - 1u;
}

}  // namespace

// The date is read on both sides of the time, so that a reading taken as the
// day changes pairs the time with the date it belongs to.
//
// The count is formed modulo 2^32 and read as signed 32 bits: from
// 2038-01-19 03:14:08 on it is negative, and past 2106-02-07 it wraps again,
// but the difference of two readings taken modulo 2^32 is the elapsed time for
// every DOS date (1980 to 2107).
extern "C" int32_t calendar_seconds(void) {
    const Date before = dos_date();
    uint32_t seconds = dos_seconds_of_day();
    const Date after = dos_date();
    if (!(after == before)) seconds = dos_seconds_of_day();
    return int32_t(days_since_1970(after) * 86400u + seconds);
}
