// Input status register 1 against the machine's clock: the 70 Hz frame of
// mode 13h, 449 lines of 800 dots at 25.175 MHz, the vertical sync pulse on
// lines 412 and 413, the display disabled outside the 640 x 400 shown.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "emu/machine.h"
#include "pc/constants.h"

namespace {

// The first nanosecond at which the beam is on dot `dot` of the 25.175 MHz clock.
int64_t nanos_of_dot(int64_t dot) { return (dot * emu::Clock::kNanosPerSecond + 25175000 - 1) / 25175000; }

class VgaInputStatusTest : public ::testing::Test {
protected:
    void SetUp() override {
        m.reset();
        m.clock.use_fake(0);
    }
    uint8_t status_at_dot(int64_t dot) {
        m.clock.use_fake(nanos_of_dot(dot));
        return m.ports.in(PORT_VGA_INPUT_STATUS);
    }
    emu::Machine m;
};

TEST_F(VgaInputStatusTest, RetraceRunsTwoLinesOfEachFrameOf449) {
    // Sampled once a line, at dot 100 of it, over three frames.
    std::vector<unsigned> retrace_lines;
    for (unsigned line = 0; line < 3 * 449; ++line)
        if (status_at_dot(int64_t(line) * 800 + 100) & VGA_STATUS_VERTICAL_RETRACE) retrace_lines.push_back(line);
    EXPECT_EQ(retrace_lines, (std::vector<unsigned>{412, 413, 449 + 412, 449 + 413, 898 + 412, 898 + 413}));
}

TEST_F(VgaInputStatusTest, DisplayIsDisabledPastDot640AndPastLine400) {
    struct Case {
        const char* name;
        unsigned line, dot;
        uint8_t status;
    };
    const Case cases[] = {
        {"first shown dot", 0, 0, 0},
        {"last shown dot of a line", 10, 639, 0},
        {"horizontal blanking", 10, 640, VGA_STATUS_DISPLAY_DISABLED},
        {"last dot of a line", 10, 799, VGA_STATUS_DISPLAY_DISABLED},
        {"last shown line", 399, 320, 0},
        {"below the picture", 400, 320, VGA_STATUS_DISPLAY_DISABLED},
        {"just before the pulse", 411, 799, VGA_STATUS_DISPLAY_DISABLED},
        {"in the pulse", 412, 0, VGA_STATUS_DISPLAY_DISABLED | VGA_STATUS_VERTICAL_RETRACE},
        {"end of the pulse", 413, 799, VGA_STATUS_DISPLAY_DISABLED | VGA_STATUS_VERTICAL_RETRACE},
        {"after the pulse", 414, 0, VGA_STATUS_DISPLAY_DISABLED},
        {"last line of the frame", 448, 100, VGA_STATUS_DISPLAY_DISABLED},
        {"next frame's first line", 449, 100, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(status_at_dot(int64_t(c.line) * 800 + c.dot), c.status) << c.name;
}

TEST_F(VgaInputStatusTest, OverOneSecondTheRetraceBeginsSeventyTimesAndTheDutyIsTwoLines) {
    // Sampled every 2 microseconds (under a line's 31.8) for one second.
    unsigned begins = 0, retrace_samples = 0, disabled_samples = 0, samples = 0;
    bool was = false;
    for (int64_t t = 0; t < emu::Clock::kNanosPerSecond; t += 2000, ++samples) {
        m.clock.use_fake(t);
        const uint8_t s = m.ports.in(PORT_VGA_INPUT_STATUS);
        const bool in = (s & VGA_STATUS_VERTICAL_RETRACE) != 0;
        begins += in && !was;
        was = in;
        retrace_samples += in;
        disabled_samples += (s & VGA_STATUS_DISPLAY_DISABLED) != 0;
    }
    EXPECT_EQ(begins, 70u);  // 70.09 frames a second
    EXPECT_NEAR(double(retrace_samples) / samples, 2.0 / 449, 0.0005);
    // Shown: 400 of 449 lines, 640 of 800 dots each.
    EXPECT_NEAR(double(disabled_samples) / samples, 1.0 - (400.0 * 640) / (449.0 * 800), 0.002);
}

TEST_F(VgaInputStatusTest, TheObserverHearsEachRetraceOnceWhenTheProgramReadsIt) {
    struct Counter : emu::Observer {
        void entered() override {}
        void leaving_mode13h(uint8_t) override {}
        void retrace_began() override { ++retraces; }
        int retraces = 0;
    } counter;
    m.attach(&counter);
    for (unsigned line = 0; line < 2 * 449; ++line)
        for (unsigned dot : {0u, 400u}) status_at_dot(int64_t(line) * 800 + dot);
    m.attach(nullptr);
    EXPECT_EQ(counter.retraces, 2);
}

}  // namespace
