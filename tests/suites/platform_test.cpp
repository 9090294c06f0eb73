// The platform layer of each target: its interrupt call and register block,
// its port access, the start-up's selector, and the faults of the machine.
#include <gtest/gtest.h>

#include "emu/fault.h"
#include "gfx13/gfx13.h"
#include "machine_fixture.h"
#include "platform/memory.h"
#include "platform/target.h"
#include "target_address.h"

namespace {

class PlatformTest : public MachineTest {};

// The real-mode interrupt that a library call issued, whatever the target's route to it.
const emu::InterruptCall* real_mode_call(uint8_t number) {
    for (const emu::InterruptCall& c : emu::machine().trace.interrupts())
        if (c.number == number) return &c;
    return nullptr;
}

TEST_F(PlatformTest, InterruptCallSetsAxAndReturnsTheServicesResults) {
    m().clock.use_fake(emu::Clock::nanos_from(2026, 12, 22, 10, 59, 58));
    m().set_tracing(true);
    const platform::interrupt_result r = platform::interrupt_ax(INT_DOS, DOS_GET_TIME << 8);
    EXPECT_EQ(r.cx, 10 << 8 | 59);
    EXPECT_EQ(r.dx >> 8, 58);
    const emu::InterruptCall* call = real_mode_call(INT_DOS);
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->in.ax(), 0x2C00);
    if (target::protected_mode) {
        // Reflected to real mode through DPMI 0300h with no stack words: the
        // DPMI call as the platform layer issued it.
        const emu::InterruptCall& dpmi = m().trace.interrupts().back();
        EXPECT_EQ(dpmi.number, INT_DPMI);
        EXPECT_EQ(dpmi.in.ax(), DPMI_SIMULATE_REAL_MODE_INTERRUPT);
        EXPECT_EQ(dpmi.in.bl(), INT_DOS);
        EXPECT_EQ(dpmi.in.ebx >> 8 & 0xFF, 0u) << "BH: no flags";
        EXPECT_EQ(dpmi.in.cx(), 0) << "no stack words to copy";
        EXPECT_GT(dpmi.seq, call->seq);
    }
}

TEST_F(PlatformTest, RegistersNotSetHoldWhatTheBlockHeld) {
    m().clock.use_fake(emu::Clock::nanos_from(2026, 12, 22, 10, 59, 58));
    (void)platform::interrupt_ax(INT_DOS, DOS_GET_TIME << 8);
    m().set_tracing(true);
    // An interrupt with no handler hands the block back as it went in.
    const platform::interrupt_result r = platform::interrupt_ax(0x60, 0x1234);
    EXPECT_EQ(r.ax, 0x1234);
    const emu::InterruptCall* call = real_mode_call(0x60);
    ASSERT_NE(call, nullptr);
    if (target::name == "int") {
        // One program-wide block: the previous call's results are still in it.
        EXPECT_EQ(call->in.cx(), 10 << 8 | 59);
        EXPECT_EQ(r.cx, 10 << 8 | 59);
    } else {
        // A fresh local block each call.
        EXPECT_EQ(call->in.cx(), 0);
        EXPECT_EQ(r.cx, 0);
    }
}

TEST_F(PlatformTest, PortAccessReachesTheCmos) {
    m().set_tracing(true);
    platform::port_out(PORT_CMOS_INDEX, CMOS_BASE_MEMORY_HIGH);
    EXPECT_EQ(platform::port_in(PORT_CMOS_DATA), 0x02);
    platform::port_out(0x80, 0x55);  // nothing answers: ignored
    EXPECT_EQ(platform::port_in(0x80), 0xFF);
    const std::vector<emu::PortAccess> expected = {{0, true, PORT_CMOS_INDEX, CMOS_BASE_MEMORY_HIGH},
                                                   {0, false, PORT_CMOS_DATA, 0x02},
                                                   {0, true, 0x80, 0x55},
                                                   {0, false, 0x80, 0xFF}};
    EXPECT_EQ(m().trace.ports(), expected);
}

#if GFX13_SPLIT_FAR_ADDRESS
TEST_F(PlatformTest, PortReadRoutineReturnsTheByteWithTheUpperHalfZero) {
    port_write(PORT_CMOS_INDEX, CMOS_BASE_MEMORY_LOW);
    EXPECT_EQ(port_read(PORT_CMOS_DATA), 0x0080);
    EXPECT_EQ(port_read(0x80), 0x00FF);
}
#endif

#if GFX13_PROTECTED_MODE
TEST_F(PlatformTest, StartUpMakesAFlatDataSelectorAndReleasesIt) {
    ASSERT_NE(linear_selector, 0);
    const emu::Descriptor* d = m().descriptors.find(linear_selector);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->base, 0u);
    EXPECT_EQ(d->limit, 0xFFFFFFFFu);

    const uint16_t selector = linear_selector;
    m().set_tracing(true);
    clear_screen(1);  // FS now holds the selector
    EXPECT_EQ(platform::fs.selector, selector);
    platform::host_stop();
    EXPECT_EQ(platform::fs.selector, 0) << "FS is cleared before the descriptor is freed";
    EXPECT_EQ(m().descriptors.find(selector), nullptr);
    const auto& calls = m().trace.interrupts();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().number, INT_DPMI);
    EXPECT_EQ(calls.back().in.ax(), DPMI_FREE_DESCRIPTOR);
    EXPECT_FALSE(calls.back().out.carry());
    EXPECT_EQ(linear_selector, 0);
    EXPECT_EQ(m().descriptors.in_use(), 0u);
}

TEST_F(PlatformTest, StartUpAllocatesThenSetsTheLimit) {
    platform::host_stop();
    m().set_tracing(true);
    platform::target_start();
    const auto& calls = m().trace.interrupts();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].in.ax(), DPMI_ALLOCATE_DESCRIPTORS);
    EXPECT_EQ(calls[0].in.cx(), 1);
    EXPECT_EQ(calls[1].in.ax(), DPMI_SET_SEGMENT_LIMIT);
    EXPECT_EQ(calls[1].in.bx(), linear_selector);
    EXPECT_EQ(calls[1].in.cx(), 0xFFFF);
    EXPECT_EQ(calls[1].in.dx(), 0xFFFF);
}

TEST_F(PlatformTest, RefusedAllocationLeavesTheSelectorZero) {
    platform::host_stop();
    m().descriptors.refuse_allocations(true);
    m().set_tracing(true);
    platform::target_start();
    EXPECT_EQ(linear_selector, 0);
    EXPECT_EQ(m().trace.interrupts().size(), 1u) << "no limit is set on a selector that does not exist";
}

TEST_F(PlatformTest, FrameAccessThroughTheNullSelectorIsAFault) {
    platform::host_stop();
    m().descriptors.refuse_allocations(true);
    platform::target_start();
    EXPECT_EXIT(clear_screen(7), ::testing::ExitedWithCode(emu::kFaultExitStatus),
                "general protection fault: access through null selector in FS");
    EXPECT_EXIT(far_pokeb(0xA0000, 1), ::testing::ExitedWithCode(emu::kFaultExitStatus), "null selector");
}

TEST_F(PlatformTest, AccessPastASelectorsLimitIsAFault) {
    const auto small = m().descriptors.allocate();
    ASSERT_TRUE(small);
    m().descriptors.set_base(*small, 0xA0000);
    m().descriptors.set_limit(*small, 0xFFFF);
    platform::load_fs(*small);
    platform::fs_store<uint8_t>(0xFFFF, 0x5A);
    EXPECT_EQ(frame()[0xFFFF], 0x5A);
    EXPECT_EXIT(platform::fs_store<uint16_t>(0xFFFF, 0), ::testing::ExitedWithCode(emu::kFaultExitStatus),
                "offset 0000FFFFh \\(2 bytes\\) past limit 0000FFFFh");
    EXPECT_EXIT(platform::fs_load<uint8_t>(0x10000), ::testing::ExitedWithCode(emu::kFaultExitStatus), "past limit");
}

TEST_F(PlatformTest, UnknownSelectorAndMissingMemoryFault) {
    EXPECT_EXIT(platform::load_fs(0x1237), ::testing::ExitedWithCode(emu::kFaultExitStatus),
                "load of FS with unknown selector 1237h");
    // The flat selector reaches every linear address, but the machine has one megabyte.
    EXPECT_EXIT(far_pokel(0x100000, 0), ::testing::ExitedWithCode(emu::kFaultExitStatus), "page fault");
    EXPECT_EXIT(far_peekb(0xFFFFFFFF), ::testing::ExitedWithCode(emu::kFaultExitStatus), "page fault");
}
#else
TEST_F(PlatformTest, EveryFarAddressLandsInsideTheFirstMegabyte) {
    // FFFF:FFFF is linear 10FFEFh on a 286 with A20 on; this machine wraps as an 8086.
#if GFX13_SPLIT_FAR_ADDRESS
    far_pokew(0xFFFF, 0xFFFF, 0xBEEF);
    EXPECT_EQ(far_peekw(0xFFFF, 0xFFFF), 0xBEEF);
#else
    far_pokel(0xFFFFFFFF, 0xCAFEBEEF);
    EXPECT_EQ(far_peekl(0xFFFFFFFF), 0xCAFEBEEFu);
    EXPECT_EQ(m().memory.bytes()[0xFFFF1], 0xFE);
    EXPECT_EQ(m().memory.bytes()[0xFFFF2], 0xCA);
#endif
    // The first byte wraps past 1 MB to linear 0FFEFh; the next one wraps
    // inside the segment to FFFF:0000, linear FFFF0h.
    EXPECT_EQ(m().memory.bytes()[0x0FFEF], 0xEF);
    EXPECT_EQ(m().memory.bytes()[0xFFFF0], 0xBE);
}
#endif

}  // namespace
