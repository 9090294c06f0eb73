// The chips behind the hardware interrupts of the emulated PC (the interrupt
// controllers, the interval timer, port 61h, the keyboard controller), the
// BIOS's handlers of IRQ 0 and IRQ 1, and the timed key script, reached as a
// program reaches them: through ports, on a fake clock the test moves.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "emu/outside/key_feed.h"
#include "emu/machine.h"
#include "emu/outside/wav_file.h"
#include "emu/outside/timed_key_script.h"
#include "pc/constants.h"

namespace {

// A port access of a table: a write of `value`, or a read that must give `value`.
struct Access {
    bool write;
    uint16_t port;
    uint8_t value;
};
constexpr Access W(uint16_t port, uint8_t value) { return {true, port, value}; }
constexpr Access R(uint16_t port, uint8_t value) { return {false, port, value}; }

class ChipTest : public ::testing::Test {
protected:
    void SetUp() override {
        m.reset();
        m.console.echo_to_host(false);
        m.clock.use_fake(emu::Clock::nanos_from(2001, 2, 3, 10));
        // The timer and the BIOS's tick count start afresh on the fake clock.
        m.timer.reset();
        m.timer_tick.set_time_of_day();
        m.delivery.reset();
        // The machine's first look at the fake clock.
        m.entered();
    }

    // Runs the accesses in order; each read that differs is reported with its step.
    void run(const std::string& name, const std::vector<Access>& accesses) {
        for (size_t i = 0; i < accesses.size(); ++i) {
            const Access& a = accesses[i];
            if (a.write) {
                m.ports.out(a.port, a.value);
            } else {
                const unsigned got = m.ports.in(a.port);
                EXPECT_EQ(got, a.value) << name << ", step " << i << ": read of port " << std::hex << a.port;
            }
        }
    }

    // Moves the fake clock on until the PIT clock has run exactly `clocks` further.
    void advance_clocks(int64_t clocks) {
        const int64_t target = m.clock.pit_ticks() + clocks;
        const int64_t at = int64_t((__int128(target) * emu::Clock::kNanosPerSecond + PIT_TICKS_PER_SECOND - 1) /
                                   PIT_TICKS_PER_SECOND);
        m.clock.advance(at - m.clock.monotonic_nanos());
    }

    emu::Machine& m = emu::machine();
};

TEST_F(ChipTest, InterruptControllersAnswerTheirPortsAsAnAtsDo) {
    struct Case {
        std::string name;
        std::vector<Access> accesses;
    };
    const std::vector<Case> cases = {
        {"the BIOS's masks", {R(0x21, 0xF8), R(0xA1, 0xFF)}},
        {"a mask written reads back", {W(0x21, 0xFC), R(0x21, 0xFC), W(0xA1, 0x5A), R(0xA1, 0x5A)}},
        {"nothing requested or in service", {W(0x20, 0x0A), R(0x20, 0x00), W(0x20, 0x0B), R(0x20, 0x00)}},
        {"an initialisation clears the mask and takes ICW2-4 on 21h",
         {W(0x20, 0x11), W(0x21, 0x50), W(0x21, 0x04), W(0x21, 0x01), R(0x21, 0x00), W(0x21, 0xFE), R(0x21, 0xFE)}},
        {"OCW3 chooses what 20h reads, and stays chosen",
         {W(0x20, 0x0B), R(0x20, 0x00), R(0x20, 0x00), W(0x20, 0x0A), R(0x20, 0x00)}},
    };
    for (const Case& c : cases) {
        m.reset();
        run(c.name, c.accesses);
    }
}

TEST_F(ChipTest, ARequestIsTakenAboveWhatIsInServiceAndAnEndOfInterruptClearsTheHighest) {
    // The test takes the interrupts itself: the CPU takes none.
    m.delivery.set_enabled(false);
    m.pics.raise(1);
    m.pics.raise(0);
    EXPECT_EQ(m.pics.acknowledge(), std::optional<uint8_t>(0x08));
    // IRQ 1 waits under IRQ 0 in service.
    EXPECT_EQ(m.pics.acknowledge(), std::nullopt);
    run("requests and in service", {W(0x20, 0x0A), R(0x20, 0x02), W(0x20, 0x0B), R(0x20, 0x01), W(0x20, 0x20),
                                    W(0x20, 0x0B), R(0x20, 0x00)});
    EXPECT_EQ(m.pics.acknowledge(), std::optional<uint8_t>(0x09));
    run("a specific end of interrupt", {W(0x20, 0x61), W(0x20, 0x0B), R(0x20, 0x00)});
    // A masked request waits; the slave's come through the cascade, on its base.
    m.ports.out(0x21, 0xFF);
    m.pics.raise(0);
    EXPECT_EQ(m.pics.acknowledge(), std::nullopt);
    m.ports.out(0x21, 0xF8);
    m.ports.out(0xA1, 0xFE);
    m.pics.raise(8);
    EXPECT_EQ(m.pics.acknowledge(), std::optional<uint8_t>(0x08));
    m.ports.out(0x20, 0x20);
    EXPECT_EQ(m.pics.acknowledge(), std::optional<uint8_t>(0x70));
    EXPECT_EQ(m.pics.master.in_service(), 0x04);
    EXPECT_EQ(m.pics.slave.in_service(), 0x01);
}

TEST_F(ChipTest, TheTimerCountsDownLatchesAndReadsBack) {
    struct Case {
        std::string name;
        std::vector<Access> before;
        int64_t clocks;
        std::vector<Access> after;
    };
    const std::vector<Case> cases = {
        // Mode 2 from 1000: 250 clocks later the count is 750 (02EEh).
        {"mode 2, low then high, latched", {W(0x43, 0x34), W(0x40, 0xE8), W(0x40, 0x03)}, 250,
         {W(0x43, 0x00), R(0x40, 0xEE), R(0x40, 0x02)}},
        // The latch holds while the counter runs on.
        {"a latch holds the count", {W(0x43, 0x34), W(0x40, 0xE8), W(0x40, 0x03), W(0x43, 0x00)}, 250,
         {R(0x40, 0xE8), R(0x40, 0x03)}},
        // Mode 2 reloads: 1250 clocks from 1000 is 750 again.
        {"mode 2 reloads", {W(0x43, 0x34), W(0x40, 0xE8), W(0x40, 0x03)}, 1250, {W(0x43, 0x00), R(0x40, 0xEE), R(0x40, 0x02)}},
        // Mode 3 counts down by two: 100 clocks from 1000 is 800 (0320h).
        {"mode 3 counts by two", {W(0x43, 0x36), W(0x40, 0xE8), W(0x40, 0x03)}, 100, {W(0x43, 0x00), R(0x40, 0x20), R(0x40, 0x03)}},
        // Low byte only access.
        {"low byte only", {W(0x43, 0x14), W(0x40, 100)}, 30, {R(0x40, 70)}},
        // Read-back of counter 0's status: output high, mode 2, low/high.
        {"read-back status", {W(0x43, 0x34), W(0x40, 0xE8), W(0x40, 0x03)}, 10, {W(0x43, 0xE2), R(0x40, 0xB4)}},
        // Read-back of status and count: the status first, then the count.
        {"read-back status and count", {W(0x43, 0x34), W(0x40, 0xE8), W(0x40, 0x03)}, 10,
         {W(0x43, 0xC2), R(0x40, 0x34 | 0x80), R(0x40, 0xDE), R(0x40, 0x03)}},
        // Programmed without a count: null count set.
        {"null count until loaded", {W(0x43, 0x34)}, 0, {W(0x43, 0xE2), R(0x40, 0xF4)}},
        // Counter 2 with its gate closed holds its count; opened, it runs.
        {"counter 2's gate", {W(0x43, 0xB4), W(0x42, 0x10), W(0x42, 0x00)}, 5, {W(0x43, 0x80), R(0x42, 0x10), R(0x42, 0x00)}},
        {"counter 2 gated on", {W(0x43, 0xB4), W(0x42, 0x10), W(0x42, 0x00), W(0x61, 0x01)}, 5,
         {W(0x43, 0x80), R(0x42, 0x0B), R(0x42, 0x00)}},
        {"the control port reads the open bus", {}, 0, {R(0x43, 0xFF)}},
    };
    for (const Case& c : cases) {
        SetUp();
        run(c.name, c.before);
        advance_clocks(c.clocks);
        run(c.name, c.after);
    }
}

TEST_F(ChipTest, Port61hGatesCounter2AndTogglesTheRefreshBit) {
    run("written bits read back", {W(0x61, 0x03), W(0x43, 0xB6), W(0x42, 0x00), W(0x42, 0x01)});
    EXPECT_EQ(m.ports.in(0x61) & 0x0F, 0x03);
    // Bit 4 toggles every 18 clocks; bit 5 is counter 2's output (mode 3 of 256: high for 128 clocks).
    std::vector<unsigned> refresh, out;
    for (int i = 0; i < 8; ++i) {
        const uint8_t v = m.ports.in(0x61);
        refresh.push_back(v & 0x10 ? 1 : 0);
        out.push_back(v & 0x20 ? 1 : 0);
        advance_clocks(64);
    }
    unsigned changes = 0;
    for (size_t i = 1; i < refresh.size(); ++i) changes += refresh[i] != refresh[i - 1];
    EXPECT_GT(changes, 0u);
    EXPECT_EQ(out, (std::vector<unsigned>{1, 1, 0, 0, 1, 1, 0, 0}));
    m.ports.out(0x61, 0x00);
    EXPECT_EQ(m.ports.in(0x61) & 0x2F, 0x20);  // gate closed: output held high
}

// The machine loads the keyboard's next byte at the program's next entry once
// the last was read; with interrupts off nobody else reads them.
TEST_F(ChipTest, TheKeyboardControllerHandsOnOneByteAtATime) {
    m.delivery.set_enabled(false);
    run("nothing waits", {R(0x64, 0x14)});
    m.keyboard_controller.keyboard_sends(0x1E);
    m.keyboard_controller.keyboard_sends(0x9E);
    run("make then break",
        {R(0x64, 0x15), R(0x64, 0x15), R(0x60, 0x1E), R(0x64, 0x15), R(0x60, 0x9E), R(0x64, 0x14), R(0x60, 0x9E)});
    EXPECT_EQ(m.pics.master.requests() & PIC_IRQ1, PIC_IRQ1);
    run("the controller's own answers", {W(0x64, 0x20), R(0x60, 0x45), W(0x64, 0xAA), R(0x60, 0x55)});
    // A command to the keyboard: acknowledged.
    run("the keyboard's answer", {W(0x60, 0xED), R(0x64, 0x15), R(0x60, KEYBOARD_ACKNOWLEDGE)});
    // IRQ 1 off in the command byte: the bytes come, the interrupt does not.
    m.pics.master.clear_request(IRQ_KEYBOARD);
    run("IRQ 1 off", {W(0x64, 0x60), W(0x60, 0x44)});
    m.keyboard_controller.keyboard_sends(0x1E);
    run("no interrupt", {R(0x64, 0x15), R(0x60, 0x1E)});
    EXPECT_EQ(m.pics.master.requests() & PIC_IRQ1, 0);
}

TEST_F(ChipTest, TheBiosTickCountsTheTimeOfDayAndWrapsAtMidnight) {
    const uint32_t at_ten = m.timer_tick.ticks();
    EXPECT_EQ(at_ten, emu::BiosTimerTick::ticks_of_time_of_day(10LL * 3600 * emu::Clock::kNanosPerSecond));
    // 18.2 ticks a second: a second of machine time, delivered as IRQ 0, adds 18 or 19.
    m.clock.advance(emu::Clock::kNanosPerSecond);
    m.entered();
    const uint32_t added = m.timer_tick.ticks() - at_ten;
    EXPECT_GE(added, 18u);
    EXPECT_LE(added, 19u);
    // One tick before midnight: the next wraps to 0 and sets the flag.
    m.memory.store_real(BIOS_DATA_SEGMENT, BDA_TICK_COUNT, 4, BIOS_TICKS_PER_DAY - 1);
    m.timer_tick.tick();
    EXPECT_EQ(m.timer_tick.ticks(), 0u);
    EXPECT_EQ(m.memory.load_real(BIOS_DATA_SEGMENT, BDA_MIDNIGHT_FLAG, 1), 1u);
}

TEST_F(ChipTest, InterruptsWaitWhileTheyAreOffAndComeOnceWhenTheyAreOn) {
    const uint32_t before = m.timer_tick.ticks();
    m.delivery.set_enabled(false);
    m.clock.advance(emu::Clock::kNanosPerSecond);
    m.entered();
    EXPECT_EQ(m.timer_tick.ticks(), before);
    // The controller holds one request for all the edges missed, as a PIC does.
    m.delivery.set_enabled(true);
    EXPECT_EQ(m.timer_tick.ticks(), before + 1);
}

TEST_F(ChipTest, TheBiosKeyboardHandlerKeepsShiftsAndStoresKeys) {
    struct Case {
        std::string name;
        std::vector<uint8_t> codes;
        std::vector<uint16_t> words;
        uint8_t shifts;
    };
    const std::vector<Case> cases = {
        {"a letter", {0x1E, 0x9E}, {0x1E61}, 0},
        {"Shift with its break code AAh", {0x2A, 0x1E, 0xAA, 0x1E}, {0x1E41, 0x1E61}, 0},
        {"with left Shift held", {0x2A, 0x1E, 0x9E}, {0x1E41}, emu::kLeftShift},
        {"Shift released", {0x2A, 0xAA, 0x1E, 0x9E}, {0x1E61}, 0},
        {"a grey arrow", {0xE0, 0x4D, 0xE0, 0xCD}, {0x4DE0}, 0},
        {"the keypad's arrow", {0x4D, 0xCD}, {0x4D00}, 0},
        {"grey key inside fake shifts", {0x2A, 0xE0, 0xAA, 0xE0, 0x48, 0xE0, 0xC8, 0xE0, 0x2A}, {0x48E0}, emu::kLeftShift},
        {"Caps Lock toggles on its make", {0x3A, 0xBA}, {}, emu::kCapsLock},
        {"acknowledgements are no keys", {0xFA, 0xEE}, {}, 0},
    };
    for (const Case& c : cases) {
        m.reset();
        for (uint8_t code : c.codes) m.keyboard_interrupt.handle(code);
        std::vector<uint16_t> words;
        for (emu::Registers r; r.set_ax(0x0100), m.interrupt(INT_KEYBOARD, r), !(r.flags & 0x40);) {
            r.set_ax(0x1000);
            m.interrupt(INT_KEYBOARD, r);
            words.push_back(r.ax());
        }
        EXPECT_EQ(words, c.words) << c.name;
        EXPECT_EQ(m.keyboard.shift_flags(), c.shifts) << c.name;
    }
}

TEST_F(ChipTest, TimedScriptsParseToKeysAndTheirCodes) {
    using K = emu::TimedKey;
    struct Case {
        std::string text;
        std::vector<K> keys;
    };
    const emu::Keystroke right{emu::kScanRight, true}, esc{emu::kScanEscape}, a{0x1E};
    const std::vector<Case> cases = {
        {"a", {{K::kAtOnce, 0, K::kPress, a}}},
        {"@70 Right:down @210 Right:up Esc",
         {{K::kRetraces, 70, K::kDown, right}, {K::kRetraces, 210, K::kUp, right}, {K::kRetraces, 210, K::kPress, esc}}},
        {"a @250ms Esc", {{K::kAtOnce, 0, K::kPress, a}, {K::kMilliseconds, 250, K::kPress, esc}}},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto keys = emu::parse_timed_key_script(c.text, error);
        ASSERT_TRUE(keys) << c.text << ": " << error;
        EXPECT_EQ(*keys, c.keys) << c.text;
    }
    for (std::string bad : {"@x", "@12s", "Nokey:down", "@-1 a"}) {
        std::string error;
        EXPECT_FALSE(emu::parse_timed_key_script(bad, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    EXPECT_EQ(emu::KeyFeed::codes(right, K::kPress), (std::vector<uint8_t>{0xE0, 0x4D, 0xE0, 0xCD}));
    EXPECT_EQ(emu::KeyFeed::codes(right, K::kDown), (std::vector<uint8_t>{0xE0, 0x4D}));
    EXPECT_EQ(emu::KeyFeed::codes(emu::Keystroke{0x2E, false, emu::kCtrl}, K::kPress),
              (std::vector<uint8_t>{0x1D, 0x2E, 0xAE, 0x9D}));
}

TEST(WavFile, HoldsItsSamplesBehindAHeaderThatCountsThem) {
    const std::string path = ::testing::TempDir() + "gfx13_wav_file_test.wav";
    emu::WavFile wav;
    std::string error;
    ASSERT_TRUE(wav.open(path, 44100, error)) << error;
    const int16_t samples[] = {0, 8000, -8000, 1};
    wav.write(samples, 4);
    wav.write(samples, 2);
    wav.close();
    std::FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    uint8_t bytes[64] = {};
    const size_t size = std::fread(bytes, 1, sizeof bytes, f);
    std::fclose(f);
    std::remove(path.c_str());
    ASSERT_EQ(size, 44u + 12u);
    auto u32 = [&](size_t at) { return uint32_t(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24); };
    auto u16 = [&](size_t at) { return uint16_t(bytes[at] | bytes[at + 1] << 8); };
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), 4), "RIFF");
    EXPECT_EQ(u32(4), 36u + 12u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes + 8), 8), "WAVEfmt ");
    EXPECT_EQ(u16(20), 1);  // PCM
    EXPECT_EQ(u16(22), 1);  // mono
    EXPECT_EQ(u32(24), 44100u);
    EXPECT_EQ(u16(34), 16);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes + 36), 4), "data");
    EXPECT_EQ(u32(40), 12u);
    EXPECT_EQ(int16_t(u16(46)), 8000);
    EXPECT_EQ(int16_t(u16(48)), -8000);
    EXPECT_EQ(int16_t(u16(54)), 8000);
    EXPECT_FALSE(wav.open("/nonexistent-folder/x.wav", 44100, error));
    EXPECT_NE(error.find("nonexistent"), std::string::npos);
}

}  // namespace
