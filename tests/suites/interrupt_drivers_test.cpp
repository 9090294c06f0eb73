// The timer, the held keys and the speaker on every target, as a program uses
// them, on the steady clock: machine time moves only as the program goes, so
// every count here is exact and the same on every run.
#include <cstdint>
#include <string>
#include <vector>

#include "emu/outside/timed_key_script.h"
#include "gfx13/gfx13.h"
#include "keyboard/keyboard.h"
#include "machine_fixture.h"
#include "pc/constants.h"
#include "platform/bus.h"
#include "platform/interrupt.h"
#include "platform/tick_clock.h"
#include "speaker/speaker.h"
#include "timer/timer.h"

namespace {

const int64_t kNoon = emu::Clock::nanos_from(1994, 6, 1, 12);

class DriverTest : public MachineTest {
protected:
    void SetUp() override {
        MachineTest::SetUp();
        m().use_steady_clock(kNoon);
    }
    void TearDown() override {
        timer_remove();
        keyboard_remove();
        nosound();
        MachineTest::TearDown();
    }
    static uint32_t bios_ticks() { return m().memory.load_real(BIOS_DATA_SEGMENT, BDA_TICK_COUNT, 4); }
    static void script(const std::string& text) {
        std::string error;
        const auto keys = emu::parse_timed_key_script(text, error);
        ASSERT_TRUE(keys) << error;
        m().script_keys(*keys);
    }
    // Waits on the tick clock for `clocks` of the PIT clock, as a program would.
    static void wait_clocks(int64_t clocks) {
        const int64_t from = tick_clock_read();
        while (tick_clock_read() - from < clocks) {
        }
    }
};

// The word read_key() gives for a lower-case letter: its scan code and itself.
uint16_t read_key_word_for(char c) {
    static const char kRows[] = "qwertyuiop\0\0\0\0asdfghjkl\0\0\0\0\0zxcvbnm";
    for (unsigned i = 0; i < sizeof kRows; ++i)
        if (kRows[i] == c) return uint16_t((0x10 + i) << 8 | uint8_t(c));
    return 0;
}

volatile uint32_t ticks = 0;
void count_tick() { ticks = ticks + 1; }

TEST_F(DriverTest, ATimerGivesItsRateOverASecondAndTheTimeOfDayStaysRight) {
    for (uint32_t hz : {70u, 140u, 700u, 1000u, 19u, 10000u}) {
        SCOPED_TRACE(hz);
        ticks = 0;
        ASSERT_EQ(timer_install(hz, count_tick), 0);
        // The rate of the nearest reload: exact to the hertz up to 1000 Hz.
        const uint32_t rate = timer_rate();
        if (hz <= 1000)
            EXPECT_EQ(rate, hz);
        else
            EXPECT_NEAR(rate, hz, hz / 200);
        wait_clocks(PIT_TICKS_PER_SECOND);
        const uint32_t counted = ticks;
        timer_remove();
        EXPECT_GE(counted + 1, rate);
        EXPECT_LE(counted, rate + 1);
        EXPECT_EQ(timer_rate(), 0u);
        // The BIOS's count is the time of day's, as if its own tick had run all along.
        const int64_t day = 86400 * emu::Clock::kNanosPerSecond;
        const uint32_t expected = emu::BiosTimerTick::ticks_of_time_of_day(m().clock.now() % day);
        EXPECT_GE(bios_ticks() + 1, expected);
        EXPECT_LE(bios_ticks(), expected + 1);
        // Counter 0 is the BIOS's again: mode 3, the full count (read back as 0).
        bus_out(PORT_PIT_CONTROL, PIT_READ_BACK_STATUS_0);
        EXPECT_EQ(bus_in(PORT_PIT_COUNTER0) & 0x3F, 0x36);
    }
}

int user_ticks = 0;
void count_user_tick() { ++user_ticks; }

// The BIOS's tick calls int 1Ch 18.2 times a second, with a fast timer
// installed or not: the timer hands the BIOS its share of the ticks.
TEST_F(DriverTest, TheBiosCallsInt1ChAtItsOwnRateUnderAnyTimer) {
    ASSERT_EQ(hook_interrupt(INT_USER_TICK, count_user_tick, 0), 0);
    for (uint32_t hz : {0u, 1000u, 10000u}) {
        SCOPED_TRACE(hz);
        if (hz) {
            ASSERT_EQ(timer_install(hz, count_tick), 0);
        }
        user_ticks = 0;
        wait_clocks(PIT_TICKS_PER_SECOND);
        EXPECT_GE(user_ticks, 18);
        EXPECT_LE(user_ticks, 19);
        timer_remove();
    }
    EXPECT_EQ(unhook_interrupt(INT_USER_TICK), 0);
}

TEST_F(DriverTest, TheTimerRefusesWhatItCannotDo) {
    EXPECT_EQ(timer_install(18, count_tick), -1);
    EXPECT_EQ(timer_install(10001, count_tick), -1);
    EXPECT_EQ(timer_install(100, nullptr), -1);
    ASSERT_EQ(timer_install(100, count_tick), 0);
    EXPECT_EQ(timer_install(200, count_tick), -1);
    EXPECT_EQ(timer_rate(), 100u);
}

TEST_F(DriverTest, TheTickClockRunsOnWhateverCounter0Holds) {
    const int64_t before = tick_clock_read();
    ASSERT_EQ(timer_install(1000, count_tick), 0);
    wait_clocks(PIT_TICKS_PER_SECOND / 10);
    const int64_t after = tick_clock_read();
    EXPECT_GE(after - before, PIT_TICKS_PER_SECOND / 10);
    EXPECT_LT(after - before, PIT_TICKS_PER_SECOND / 10 + 100);
    // Reading it left counter 0 as the timer loaded it: mode 2.
    bus_out(PORT_PIT_CONTROL, PIT_READ_BACK_STATUS_0);
    EXPECT_EQ(bus_in(PORT_PIT_COUNTER0) & 0x0E, 0x04);
}

volatile unsigned nested = 0, deepest = 0;
void slow_tick() {
    nested = nested + 1;
    if (nested > deepest) deepest = nested;
    // A handler that enters the machine many times while it runs (on the
    // steady clock a handler takes no machine time).
    for (int i = 0; i < 2000; ++i) bus_in(PORT_SYSTEM_CONTROL);
    ticks = ticks + 1;
    nested = nested - 1;
}

TEST_F(DriverTest, EachTickComesOnceInOrderAndNeverWhileItsHandlerRuns) {
    ticks = 0;
    ASSERT_EQ(timer_install(10000, slow_tick), 0);
    wait_clocks(PIT_TICKS_PER_SECOND / 10);
    timer_remove();
    EXPECT_EQ(deepest, 1u);
    // Every tick of the tenth of a second came, each once.
    const uint32_t expected = (PIT_TICKS_PER_SECOND / 10) / ((PIT_TICKS_PER_SECOND + 5000) / 10000);
    EXPECT_GE(ticks + 1, expected);
    EXPECT_LE(ticks, expected + 1);
}

TEST_F(DriverTest, NoTickComesWhileInterruptsAreOff) {
    ticks = 0;
    ASSERT_EQ(timer_install(1000, count_tick), 0);
    interrupts_off();
    wait_clocks(PIT_TICKS_PER_SECOND / 10);
    EXPECT_EQ(ticks, 0u);
    interrupts_on();
    // The controller held one request for them all, as a PC's does.
    EXPECT_EQ(ticks, 1u);
}

unsigned frames_held(uint8_t key, unsigned frames) {
    unsigned held = 0;
    for (unsigned i = 0; i < frames; ++i) {
        wait_retrace();
        held += key_down(key);
    }
    return held;
}

TEST_F(DriverTest, AKeyHeldForSoManyRetracesIsHeldForThatManyFrames) {
    script("@10 Right:down @150 Right:up @160 a:down @230 a:up");
    ASSERT_EQ(keyboard_install(KEYBOARD_PASS_TO_BIOS), 0);
    EXPECT_EQ(frames_held(KEY_EXTENDED(KEY_SCAN_RIGHT), 155), 140u);
    EXPECT_EQ(frames_held(0x1E, 100), 70u);
    // The keypad's Right (no E0h) is a key of its own, never pressed here.
    EXPECT_EQ(key_down(KEY_SCAN_RIGHT), 0);
    // Passed on, the keys reached the BIOS's buffer as it stores them.
    ASSERT_EQ(key_waiting(), 1);
    EXPECT_EQ(read_key(), 0x4D00);
    EXPECT_EQ(read_key(), 0x1E61);
}

TEST_F(DriverTest, KeysKeptFromTheBiosLeaveItsBufferEmpty) {
    script("@2 Left:down @5 Left:up x");
    ASSERT_EQ(keyboard_install(KEYBOARD_KEEP_FROM_BIOS), 0);
    EXPECT_EQ(keyboard_install(KEYBOARD_KEEP_FROM_BIOS), -1);
    EXPECT_EQ(frames_held(KEY_EXTENDED(KEY_SCAN_LEFT), 10), 3u);
    EXPECT_EQ(key_waiting(), 0);
    keyboard_remove();
    EXPECT_EQ(key_down(KEY_EXTENDED(KEY_SCAN_LEFT)), 0);
}

TEST_F(DriverTest, AProgramWaitingForAKeyGetsTheScriptsNextAtItsTime) {
    script("@140 Esc");
    const int64_t before = m().clock.monotonic_nanos();
    EXPECT_EQ(read_key(), 0x011B);
    const int64_t waited = m().clock.monotonic_nanos() - before;
    EXPECT_GE(waited, 139 * emu::Clock::kNanosPerSecond / 70);
    EXPECT_LE(waited, 141 * emu::Clock::kNanosPerSecond / 70);
}

// Untimed keys go through the keyboard controller and the BIOS's IRQ 1
// handler as the program makes room, so a script longer than the buffer is
// read whole; a key's shift keys stay down until the next key goes in.
TEST_F(DriverTest, AnUntimedScriptLongerThanTheBufferIsReadWholeWithItsShifts) {
    std::string text;
    std::vector<uint16_t> expected;
    for (unsigned i = 0; i < 40; ++i) {
        const char c = char('a' + i % 26);
        text += std::string(1, c) + " ";
        expected.push_back(read_key_word_for(c));
    }
    text += "Right Ctrl+c";
    script(text);
    std::vector<uint16_t> got;
    for (unsigned i = 0; i < 40; ++i) got.push_back(read_key());
    EXPECT_EQ(got, expected);
    EXPECT_EQ(read_key(), 0x4D00);
    EXPECT_EQ(read_key(), 0x2E03);
    // Ctrl, the last key's shift, is still down: nothing has come after it.
    EXPECT_EQ(shift_state() & KEY_CTRL, KEY_CTRL);
}

// The rising edges of a square wave, as sample numbers.
std::vector<size_t> rising_edges(const std::vector<int16_t>& samples, size_t from, size_t to) {
    std::vector<size_t> edges;
    for (size_t i = from + 1; i < to && i < samples.size(); ++i)
        if (samples[i - 1] <= 0 && samples[i] > 0) edges.push_back(i);
    return edges;
}

TEST_F(DriverTest, TonesPlayAtTheirPitchFromTheRetraceTheyWereSoundedAt) {
    std::vector<int16_t> wave;
    const unsigned listening = m().speaker.listen([&](const int16_t* s, size_t n) { wave.insert(wave.end(), s, s + n); });
    const double rate = emu::SpeakerWave::kSampleRate;
    const uint32_t tones[] = {440, 880, 1760};
    std::vector<size_t> started;
    wait_retrace();
    for (uint32_t hz : tones) {
        m().speaker.catch_up();
        started.push_back(wave.size());
        sound(hz);
        for (int f = 0; f < 35; ++f) wait_retrace();
    }
    m().speaker.catch_up();
    const size_t ended = wave.size();
    nosound();
    for (int f = 0; f < 10; ++f) wait_retrace();
    m().speaker.stop_listening(listening);
    const size_t frame = size_t(rate / 70.086);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(tones[i]);
        const size_t to = i + 1 < 3 ? started[i + 1] : ended;
        // Each tone lasts its 35 retraces: half a second, within a retrace.
        EXPECT_NEAR(double(to - started[i]), 35 * rate / 70.086, double(frame));
        const std::vector<size_t> edges = rising_edges(wave, started[i], to);
        ASSERT_GE(edges.size(), 2u);
        const double hz = double(edges.size() - 1) * rate / double(edges.back() - edges.front());
        EXPECT_NEAR(hz, tones[i], tones[i] * 0.01);
        // The tone begins with its retrace, within one.
        EXPECT_LE(edges.front() - started[i], frame);
    }
    // Silence after nosound.
    for (size_t i = ended + 1; i < wave.size(); ++i) ASSERT_EQ(wave[i], 0) << i;
}

int hooked_calls = 0;
void count_call() { ++hooked_calls; }

TEST_F(DriverTest, AHookedVectorLeadsToTheHandlerAndBackToWhatItHeld) {
    const uint16_t old_offset = m().vectors.vector(0x60).offset;
    EXPECT_EQ(hook_interrupt(0x60, nullptr, 0), -1);
    EXPECT_EQ(hook_interrupt(0x60, count_call, INTERRUPT_CHAIN | INTERRUPT_END_OF_INTERRUPT), -1);
    EXPECT_EQ(hook_interrupt(0x60, count_call, 0x80), -1);
    ASSERT_EQ(hook_interrupt(0x60, count_call, 0), 0);
    hooked_calls = 0;
    emu::Registers r;
    m().interrupt(0x60, r);
    EXPECT_EQ(hooked_calls, 1);
    EXPECT_EQ(unhook_interrupt(0x60), 0);
    EXPECT_EQ(unhook_interrupt(0x60), -1);
    EXPECT_EQ(m().vectors.vector(0x60).offset, old_offset);
    m().interrupt(0x60, r);
    EXPECT_EQ(hooked_calls, 1);
    // No more than INTERRUPT_HOOKS_MAX at once.
    for (unsigned v = 0; v < INTERRUPT_HOOKS_MAX; ++v) ASSERT_EQ(hook_interrupt(uint8_t(0x60 + v), count_call, 0), 0);
    EXPECT_EQ(hook_interrupt(0x7F, count_call, 0), -1);
    for (unsigned v = 0; v < INTERRUPT_HOOKS_MAX; ++v) ASSERT_EQ(unhook_interrupt(uint8_t(0x60 + v)), 0);
}

}  // namespace
