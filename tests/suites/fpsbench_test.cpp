// The frame-rate benchmark end to end over the emulated PC, its clock driven by
// the machine's fake time source: the clears take exactly the time a case
// gives, because the clock moves on when the last clear writes the frame's
// last byte.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "machine_fixture.h"
#include "platform/calendar_clock.h"
#include "platform/target.h"
#include "programs/fpsbench/bench_clock.h"
#include "programs/fpsbench/fpsbench.h"
#include "target_address.h"

namespace {

// Runs the benchmark's main function on the emulated machine and compares its screen text, frame
// contents, traced interrupts and segment loads with what the target should give. A fake clock is
// set before a timed run and moved on from inside a memory watch, so the rate follows from the
// chosen duration and not from the speed of the host. Protected mode, the target named int and the
// other 16-bit targets read different clocks and print different reports, so many expectations are
// chosen by target. Some tests read the clocks directly, without the program.
constexpr int64_t kSecond = emu::Clock::kNanosPerSecond;

uint16_t linear_selector_of_target() {
#if GFX13_PROTECTED_MODE
    return linear_selector;
#else
    return 0;
#endif
}

// Adds to the machine fixture one timed run of the program: it counts finished clears by their
// last byte and hands back the screen text, so a test needs only a start time and a duration.
class FpsbenchTest : public MachineTest {
protected:
    // Runs the program from `start`; the 2550 clears take `elapsed` nanoseconds.
    std::string run(int64_t start, int64_t elapsed, int* status = nullptr) {
        m().clock.use_fake(start);
        int clears = 0;
        m().memory.watch(VIDEO_LINEAR_BASE + FRAME_BYTES - 1, VIDEO_LINEAR_BASE + FRAME_BYTES - 1,
                         [&, elapsed](const emu::Store&) {
                             // The program reads its clock before the first clear and after the
                             // last, so moving the time once, during the last, puts the whole
                             // duration between the readings. The callback holds the counter by
                             // reference and must not run once this function has returned.
                             if (++clears == int(BENCH_FRAMES)) m().clock.advance(elapsed);
                         });
        char name[] = "fpsbench";
        char* argv[] = {name, nullptr};
        const int result = fpsbench_main(1, argv);
        if (status) *status = result;
        // The timing rests on this count: were the last byte written twice in a clear, the clock
        // would move halfway through the run.
        EXPECT_EQ(clears, int(BENCH_FRAMES)) << "one store per clear reaches the frame's last byte";
        return m().console.screen();
    }
};

// Counting in whole seconds leaves the true time anywhere from s - 1 to s + 1, so the report gives
// 2550 / (s + 1), 2550 / (s - 1) and 2550 / s. Five seconds give 425, 637 and 510, fractions
// dropped.
std::string int_report(unsigned low, unsigned high, unsigned closest) {
    return "In range of " + std::to_string(low) + " FPS to " + std::to_string(high) + " FPS\nProbably closest to " +
           std::to_string(closest) + " FPS\nSorry. Inaccuracy due to MC's lack of float types\n";
}

struct Case {
    const char* name;
    int64_t start;
    int64_t elapsed;
    // pm32 keeps the fraction, calendar is a whole quotient printed with six zeros and dos_time is
    // the three-number form: seven seconds give 364.285714, 364.000000 and 318 to 425 around 364.
    std::string pm32, calendar, dos_time;
};

const int64_t morning = emu::Clock::nanos_from(2026, 12, 22, 10, 59, 58);
const int64_t before_midnight = emu::Clock::nanos_from(2026, 12, 22, 23, 59, 58);
// Starting at midnight, 65535 seconds end at 18:12:15 on the same day, so the longest 16-bit count
// is reached without a wrap.
const int64_t midnight = emu::Clock::nanos_from(2026, 12, 22, 0, 0, 0);
// The signed 32-bit count of seconds turns negative at 03:14:08, and runs past
// 2^32 on 2106-02-07 at 06:28:16.
const int64_t before_2038 = emu::Clock::nanos_from(2038, 1, 19, 3, 14, 5);
const int64_t before_2106 = emu::Clock::nanos_from(2106, 2, 7, 6, 28, 13);

// With 0 or 1 second a divisor would be 0, and the rate expected there is the full 2550. At 2551
// seconds the whole quotient falls to 0 while the exact rate is still 0.999608.
const Case cases[] = {
    {"five_seconds_over_the_hour", morning, 5 * kSecond, "510.000000 FPS\n", "510.000000 FPS\n", int_report(425, 637, 510)},
    {"seven_seconds", morning, 7 * kSecond, "364.285714 FPS\n", "364.000000 FPS\n", int_report(318, 425, 364)},
    {"two_seconds", morning, 2 * kSecond, "1275.000000 FPS\n", "1275.000000 FPS\n", int_report(850, 2550, 1275)},
    {"three_seconds", morning, 3 * kSecond, "850.000000 FPS\n", "850.000000 FPS\n", int_report(637, 1275, 850)},
    {"ten_seconds", morning, 10 * kSecond, "255.000000 FPS\n", "255.000000 FPS\n", int_report(231, 283, 255)},
    {"one_second_of_ticks", morning, kSecond, "2550.000000 FPS\n", "2550.000000 FPS\n", int_report(1275, 2550, 2550)},
    {"no_time_at_all", morning, 0, "2550.000000 FPS\n", "2550.000000 FPS\n", int_report(2550, 2550, 2550)},
    {"frames_as_seconds", morning, 2550 * kSecond, "1.000000 FPS\n", "1.000000 FPS\n", int_report(0, 1, 1)},
    {"past_frames_as_seconds", morning, 2551 * kSecond, "0.999608 FPS\n", "0.000000 FPS\n", int_report(0, 1, 0)},
    // The time of day wraps at midnight; the tick count and the calendar do not.
    {"across_midnight", before_midnight, 5 * kSecond, "510.000000 FPS\n", "510.000000 FPS\n", int_report(0, 0, 0)},
    {"across_2038_01_19", before_2038, 5 * kSecond, "510.000000 FPS\n", "510.000000 FPS\n", int_report(425, 637, 510)},
    {"across_2106_02_07", before_2106, 5 * kSecond, "510.000000 FPS\n", "510.000000 FPS\n", int_report(425, 637, 510)},
    // s + 1 would wrap to 0 in 16 bits and report the dividend as the low rate.
    {"longest_dos_time_count", midnight, 65535 * kSecond, "0.038911 FPS\n", "0.000000 FPS\n", int_report(0, 0, 0)},
};

TEST_F(FpsbenchTest, ReportsTheRateInTheTargetsForm) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's set-up runs once for the whole test, so each case starts the machine again
        // itself.
        platform::host_start();
        m().console.echo_to_host(false);
        int status = -1;
        const std::string report = run(c.start, c.elapsed, &status);
        const std::string& expected = target::protected_mode ? c.pm32 : target::name == "int" ? c.dos_time : c.calendar;
        EXPECT_EQ(report, expected);
        EXPECT_EQ(status, 0);
    }
}

TEST_F(FpsbenchTest, ClearsWithTheFrameCountersLowByte) {
    std::vector<uint8_t> colours;
    // Only the frame's first byte is watched, so a clear adds one colour however many stores it
    // takes.
    m().memory.watch(VIDEO_LINEAR_BASE, VIDEO_LINEAR_BASE,
                     [&](const emu::Store& s) { colours.push_back(uint8_t(s.value)); });
    char name[] = "fpsbench";
    char* argv[] = {name, nullptr};
    ASSERT_EQ(fpsbench_main(1, argv), 0);
    ASSERT_EQ(colours.size(), BENCH_FRAMES);
    for (unsigned i = 0; i < BENCH_FRAMES; ++i) ASSERT_EQ(colours[i], i & 0xFF) << "frame " << i;
    EXPECT_EQ(colours[255], 255);
    EXPECT_EQ(colours[256], 0);
    // The last frame is number 2549, and 2549 - 9 x 256 = 245.
    EXPECT_EQ(colours.back(), 245);
    // The switch back to text mode leaves the graphics frame as the last clear left it.
    for (uint32_t i = 0; i < FRAME_BYTES; ++i) ASSERT_EQ(frame()[i], 245) << i;
}

TEST_F(FpsbenchTest, TimesOnlyTheClearsAndPrintsAfterTheSwitchBack) {
    m().clock.use_fake(morning);
    // Stores are left out because 2550 clears of a whole frame would fill the trace with records
    // that are not looked at here.
    m().set_tracing(true, /*with_stores=*/false);
    char name[] = "fpsbench";
    char* argv[] = {name, nullptr};
    ASSERT_EQ(fpsbench_main(1, argv), 0);

    // Every event of the run in order: video BIOS calls, clock readings, output.
    std::vector<std::string> events;
    uint64_t mode3_seq = 0;
    for (const emu::InterruptCall& c : m().trace.interrupts()) {
        if (c.number == INT_VIDEO_BIOS) events.push_back(c.in.ax() == 0x13 ? "mode13" : "mode3");
        // The switch and the output are in separate lists; the shared sequence numbers tell which
        // came first. Text printed before the switch back would be wiped by it.
        if (c.number == INT_VIDEO_BIOS && c.in.ax() == 0x03) mode3_seq = c.seq;
        if (c.number == INT_DOS) events.push_back("clock");
    }
    ASSERT_EQ(m().trace.console_writes().size() >= 1, true);
    for (const emu::ConsoleWrite& w : m().trace.console_writes()) EXPECT_GT(w.seq, mode3_seq);

    if (target::protected_mode) {
        // The tick clock is no interrupt; only the two switches reach the BIOS.
        EXPECT_EQ(events, (std::vector<std::string>{"mode13", "mode3"}));
    } else if (target::name == "int") {
        EXPECT_EQ(events, (std::vector<std::string>{"mode13", "clock", "clock", "mode3"}));
    } else {
        // Date, time and date again for each of the two readings.
        EXPECT_EQ(events, (std::vector<std::string>{"mode13", "clock", "clock", "clock", "clock", "clock", "clock",
                                                    "mode3"}));
    }
}

// Protected mode loads the frame selector once per clear, at its start, and
// never anything else; the 16-bit targets have no segment to load.
TEST_F(FpsbenchTest, LoadsTheFrameSegmentOncePerClearAndOnlyWithTheLinearSelector) {
    m().set_tracing(true, /*with_stores=*/false);
    char name[] = "fpsbench";
    char* argv[] = {name, nullptr};
    ASSERT_EQ(fpsbench_main(1, argv), 0);
    const std::vector<emu::SegmentLoad>& loads = m().trace.segment_loads();
    EXPECT_EQ(loads.size(), target::protected_mode ? size_t(BENCH_FRAMES) : 0u);
    size_t other = 0;
    // Mismatches are added up as 0 or 1, so wrong selectors give one failure and not up to 2550.
    for (const emu::SegmentLoad& load : loads) other += load.selector != linear_selector_of_target();
    EXPECT_EQ(other, 0u) << "loads of another selector than linear_selector";
}

TEST_F(FpsbenchTest, ArgumentsChangeNothing) {
    const std::string plain = run(morning, 3 * kSecond);
    platform::host_start();
    m().console.echo_to_host(false);
    m().clock.use_fake(morning);
    int clears = 0;
    m().memory.watch(VIDEO_LINEAR_BASE + FRAME_BYTES - 1, VIDEO_LINEAR_BASE + FRAME_BYTES - 1, [&](const emu::Store&) {
        if (++clears == int(BENCH_FRAMES)) m().clock.advance(3 * kSecond);
    });
    char a0[] = "fpsbench", a1[] = "--fast", a2[] = "99";
    char* argv[] = {a0, a1, a2, nullptr};
    EXPECT_EQ(fpsbench_main(3, argv), 0);
    EXPECT_EQ(m().console.screen(), plain);
}

TEST_F(FpsbenchTest, ClockReadingsHaveTheTargetsForm) {
    m().clock.use_fake(emu::Clock::nanos_from(2026, 12, 22, 10, 59, 58));
    fpsbench::Clock clock;
    const fpsbench::Reading first = clock.read();
    m().clock.advance(kSecond + kSecond / 2);
    const fpsbench::Reading second = clock.read();
    if (target::protected_mode) {
        EXPECT_EQ(first.count, 0) << "the first reading starts the count";
        EXPECT_EQ(second.count, PIT_TICKS_PER_SECOND * 3 / 2);
    } else if (target::name == "int") {
        EXPECT_EQ(first.hours, 10);
        EXPECT_EQ(first.minutes, 59);
        EXPECT_EQ(first.seconds, 58);
        EXPECT_EQ(second.hours, 10);
        EXPECT_EQ(second.minutes, 59);
        EXPECT_EQ(second.seconds, 59);
    } else {
        EXPECT_EQ(first.count, 1797937198);  // 2026-12-22 10:59:58
        EXPECT_EQ(second.count, 1797937199);
    }
}

#if !GFX13_PROTECTED_MODE && !GFX13_SPLIT_FAR_ADDRESS
// Every DOS date, 1980 to 2107: seconds since 1970 modulo 2^32, read as signed.
TEST_F(FpsbenchTest, CalendarClockCountsSecondsSince1970ModuloTwoToThe32) {
    struct Case { uint16_t year; uint8_t month, day, hour, minute, second; int32_t seconds; };
    // The count goes from 2147483647 to the lowest int32_t within one second in 2038, and from -1
    // to 0 in 2106. The 2000 and 2100 pairs check the step into March, with and without a 29
    // February.
    const Case cases[] = {
        {1980, 1, 1, 0, 0, 0, 315532800},       {1980, 2, 29, 12, 0, 0, 320673600},
        {1999, 12, 31, 23, 59, 59, 946684799},  {2000, 1, 1, 0, 0, 0, 946684800},
        {2000, 2, 29, 23, 59, 59, 951868799},   {2000, 3, 1, 0, 0, 0, 951868800},
        {2038, 1, 19, 3, 14, 7, 2147483647},    {2038, 1, 19, 3, 14, 8, -2147483647 - 1},
        {2100, 2, 28, 23, 59, 59, -187424897},  {2100, 3, 1, 0, 0, 0, -187424896},
        {2106, 2, 7, 6, 28, 15, -1},            {2106, 2, 7, 6, 28, 16, 0},
        {2107, 12, 31, 23, 59, 59, 59851903},
    };
    for (const Case& c : cases) {
        m().clock.use_fake(emu::Clock::nanos_from(c.year, c.month, c.day, c.hour, c.minute, c.second));
        EXPECT_EQ(calendar_seconds(), c.seconds) << c.year << "-" << int(c.month) << "-" << int(c.day) << " "
                                                 << int(c.hour) << ":" << int(c.minute) << ":" << int(c.second);
    }
}
#endif

#if GFX13_PROTECTED_MODE
// A host clock whose wall time the test steps while its monotonic time runs on.
struct SteppedHost {
    // The readers are plain functions with no object to hold the times, so the times are static
    // and each case sets both anew.
    static inline int64_t wall = 0, monotonic = 0;
    static int64_t read_wall() { return wall; }
    static int64_t read_monotonic() { return monotonic; }
    static constexpr emu::HostTime time = {read_wall, read_monotonic};
};

TEST_F(FpsbenchTest, TickClockOnTheHostFollowsItsMonotonicClockNotTheWallClock) {
    struct Case { const char* name; int64_t wall_step; };
    const Case cases[] = {{"daylight saving ends", -3600 * kSecond},
                          {"daylight saving starts", 3600 * kSecond},
                          {"wall clock set back a day", -86400 * kSecond}};
    for (const Case& c : cases) {
        SteppedHost::wall = morning;
        SteppedHost::monotonic = 5 * kSecond;
        m().clock.use_host(SteppedHost::time);
        fpsbench::Clock clock;
        EXPECT_EQ(clock.read().count, 0) << c.name;
        // Both clocks gain the same two seconds, but the wall clock also takes the step: in the
        // first case it moves by -3598 seconds while the monotonic one moves by 2.
        SteppedHost::wall += c.wall_step + 2 * kSecond;
        SteppedHost::monotonic += 2 * kSecond;
        EXPECT_EQ(clock.read().count, 2 * PIT_TICKS_PER_SECOND) << c.name;
        // The DOS time of day is the wall clock's, steps included.
        EXPECT_EQ(emu::Clock::civil_from(SteppedHost::wall).hour, m().clock.civil().hour) << c.name;
    }
}

TEST_F(FpsbenchTest, TickClockOnTheHostsOwnClocksCountsTheTimeBetweenReadings) {
    m().clock.use_host();
    const auto steady = [] {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
    fpsbench::Clock clock;
    // The outer pair encloses both readings and the inner pair lies between them, so the true
    // interval is no shorter than the inner span and no longer than the outer. A slow host widens
    // the limits instead of failing the test.
    const int64_t outer_start = steady();
    EXPECT_EQ(clock.read().count, 0);
    const int64_t inner_start = steady();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const int64_t inner_end = steady();
    const int64_t ticks = clock.read().count;
    const int64_t outer_end = steady();
    const auto to_ticks = [](int64_t nanos) { return nanos * PIT_TICKS_PER_SECOND / kSecond; };
    // Each conversion drops a fraction of a tick, so one tick is allowed on either side.
    EXPECT_GE(ticks, to_ticks(inner_end - inner_start) - 1);
    EXPECT_LE(ticks, to_ticks(outer_end - outer_start) + 1);
}

TEST_F(FpsbenchTest, StopsBeforeTheDisplayIsSwitchedWhenNoSelectorCouldBeMade) {
    // The machine is stopped and started again because the refusal has to be in place before the
    // start asks for a selector.
    platform::host_stop();
    m().descriptors.refuse_allocations(true);
    platform::target_start();
    // Tracing begins only after the start, so interrupts made by the start itself cannot appear in
    // the list that must be empty below.
    m().set_tracing(true);
    ::testing::internal::CaptureStderr();
    char name[] = "fpsbench";
    char* argv[] = {name, nullptr};
    const int status = fpsbench_main(1, argv);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(status, 0);
    EXPECT_EQ(err, "fpsbench: no frame selector: the DPMI host refused to allocate a descriptor\n");
    EXPECT_TRUE(m().trace.interrupts().empty()) << "the display was never switched";
    EXPECT_TRUE(m().trace.console_writes().empty());
}
#endif

}  // namespace
