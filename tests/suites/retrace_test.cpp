// wait_retrace on every target: it waits for the start of the next vertical
// retrace, 70 times a second of the machine's time, by reading port 3DAh.
#include <cstdint>

#include "gfx13/gfx13.h"
#include "machine_fixture.h"

namespace {

// A machine time that moves on by a fixed step at every look: as if each
// port read took that long. Nothing then depends on the host's speed.
int64_t machine_nanos = 0;
int64_t stepping_monotonic() { return machine_nanos += 700; }
int64_t fixed_wall() { return 0; }
constexpr emu::HostTime kSteppingTime = {fixed_wall, stepping_monotonic};

constexpr int64_t kFrameNanos = int64_t(449) * 800 * emu::Clock::kNanosPerSecond / 25175000;

class RetraceTest : public MachineTest {
protected:
    void SetUp() override {
        MachineTest::SetUp();
        machine_nanos = 0;
        m().clock.use_host(kSteppingTime);
    }
    void TearDown() override {
        m().clock.use_host();
        MachineTest::TearDown();
    }
    static bool in_retrace(int64_t nanos) {
        return (emu::VgaInputStatus::status_at(nanos) & VGA_STATUS_VERTICAL_RETRACE) != 0;
    }
};

TEST_F(RetraceTest, ReturnsSeventyTimesASecondOfMachineTime) {
    unsigned returns = 0;
    while (machine_nanos < emu::Clock::kNanosPerSecond) {
        wait_retrace();
        if (machine_nanos < emu::Clock::kNanosPerSecond) ++returns;
    }
    EXPECT_NEAR(returns, 70, 1);
}

TEST_F(RetraceTest, ReturnsAtTheStartOfARetraceAndNotTwiceInOne) {
    int64_t last_frame = -1;
    for (int i = 0; i < 20; ++i) {
        wait_retrace();
        const int64_t now = machine_nanos;
        EXPECT_TRUE(in_retrace(now)) << "return " << i;
        EXPECT_FALSE(in_retrace(now - 2 * 700)) << "the retrace began within the last reads, return " << i;
        const int64_t frame = emu::VgaInputStatus::beam_at(now).frame;
        if (last_frame >= 0) {
            EXPECT_EQ(frame, last_frame + 1) << "one frame on, return " << i;
        }
        last_frame = frame;
    }
}

TEST_F(RetraceTest, CalledDuringARetraceWaitsForTheNextOne) {
    // Into the middle of frame 3's retrace.
    machine_nanos = 3 * kFrameNanos + int64_t(412.5 * 800 * 1e9 / 25175000);
    ASSERT_TRUE(in_retrace(machine_nanos));
    wait_retrace();
    EXPECT_EQ(emu::VgaInputStatus::beam_at(machine_nanos).frame, 4);
}

TEST_F(RetraceTest, ReadsOnlyTheInputStatusPort) {
    m().trace.clear();
    m().set_tracing(true, false);
    wait_retrace();
    m().set_tracing(false);
    ASSERT_FALSE(m().trace.ports().empty());
    for (const emu::PortAccess& a : m().trace.ports()) {
        EXPECT_FALSE(a.write);
        EXPECT_EQ(a.port, PORT_VGA_INPUT_STATUS);
    }
    EXPECT_TRUE(m().trace.interrupts().empty());
}

}  // namespace
