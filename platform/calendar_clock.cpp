#include "platform/calendar_clock.h"

#include "platform/pc_constants.h"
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

int32_t dos_seconds_of_day() {
    const platform::interrupt_result r = platform::interrupt_ax(INT_DOS, DOS_GET_TIME << 8);
    return int32_t(r.cx >> 8) * 3600 + int32_t(r.cx & 0xFF) * 60 + int32_t(r.dx >> 8);
}

bool leap(uint32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int32_t days_since_1970(const Date& d) {
    static const uint16_t before_month[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    int32_t days = 0;
    for (uint32_t y = 1970; y < d.year; ++y) days += leap(y) ? 366 : 365;
    const unsigned month = d.month >= 1 && d.month <= 12 ? d.month : 1;
    days += before_month[month - 1] + (month > 2 && leap(d.year) ? 1 : 0);
    return days + d.day - 1;
}

}  // namespace

// The date is read on both sides of the time, so that a reading taken as the
// day changes pairs the time with the date it belongs to.
extern "C" int32_t calendar_seconds(void) {
    const Date before = dos_date();
    int32_t seconds = dos_seconds_of_day();
    const Date after = dos_date();
    if (!(after == before)) seconds = dos_seconds_of_day();
    return days_since_1970(after) * 86400 + seconds;
}
