// The benchmark's clock and report, one implementation per target.
#pragma once
#include <cstdint>

// The frames one run of the benchmark clears, each in the colour of its count.
#define BENCH_FRAMES 2550u

namespace fpsbench {

// A reading in the form of the target's clock: ticks (pm32), seconds since
// 1970 (large, small) or the DOS time of day (int).
struct Reading {
    int64_t count;
    uint16_t hours, minutes, seconds;
};

class Clock {
public:
    Reading read();

private:
    // pm32 only: the first reading starts the count. The other targets' clocks
    // keep no state.
    [[maybe_unused]] bool started_ = false;
    [[maybe_unused]] int64_t origin_ = 0;
};

// Whether the run can start at all; reports why not as an error message.
bool ready();

void print_report(const Reading& start, const Reading& end);

}  // namespace fpsbench
