// The emulated PC on its own: what it promises the platform layer.
#include <gtest/gtest.h>

#include <cstring>

#include "emu/fault.h"
#include "emu/machine.h"
#include "emu/bios/text_rows.h"
#include "pc/constants.h"

namespace {

// Drives the emulated machine as a program would, through interrupts, ports and memory accesses,
// and compares the results with the state its parts hold. The tests share one machine object,
// which is reset before each of them, so none starts from what an earlier one left. Tests that
// depend on time set a fake clock and then read it or move it on by hand. Tracing has to be
// switched on before an event that a test wants to find in the record.
class EmuTest : public ::testing::Test {
protected:
    void SetUp() override {
        m.reset();
        m.console.echo_to_host(false);
    }
    emu::Machine& m = emu::machine();
};

TEST_F(EmuTest, RealModeAddressesWrapAtOneMegabyte) {
    EXPECT_EQ(emu::Memory::linear(0xA000, 0), 0xA0000u);
    EXPECT_EQ(emu::Memory::linear(0xA000, 0xF9FF), 0xA0000u + 63999);
    // 0xFFFF0 + 0x10 is 0x100000, which needs a 21st address bit; dropping it gives 0. The next
    // case goes from 0x10FFEF to 0x0FFEF in the same way.
    EXPECT_EQ(emu::Memory::linear(0xFFFF, 0x0010), 0x00000u);
    EXPECT_EQ(emu::Memory::linear(0xFFFF, 0xFFFF), 0x0FFEFu);
}

TEST_F(EmuTest, WordAtTheLastOffsetWrapsInsideItsSegment) {
    m.memory.store_real(0x1000, 0xFFFF, 2, 0x1234);
    // The low byte goes to offset 0xFFFF and the high byte to offset 0 of the same segment, linear
    // 0x10000 and not 0x20000, because the offset wraps in 16 bits before the segment base is
    // added.
    EXPECT_EQ(m.memory.bytes()[0x1FFFF], 0x34);
    EXPECT_EQ(m.memory.bytes()[0x10000], 0x12);
    EXPECT_EQ(m.memory.load_real(0x1000, 0xFFFF, 2), 0x1234u);
}

TEST_F(EmuTest, LinearAccessPastMemoryIsAPageFault) {
    // The fault ends the process, so gtest runs the statement in a child and checks its exit
    // status and message. Unlike a real-mode address, a linear one is not wrapped to 0.
    EXPECT_EXIT(m.memory.store_linear(0x100000, 1, 0), ::testing::ExitedWithCode(emu::kFaultExitStatus),
                "page fault: no memory at linear address 00100000h");
    // This load begins two bytes below the end of memory and would end two bytes past it, so
    // checking the start address alone would miss it.
    EXPECT_EXIT(m.memory.load_linear(0xFFFFE, 4), ::testing::ExitedWithCode(emu::kFaultExitStatus), "page fault");
}

TEST_F(EmuTest, TracingForcesEveryStoreOffTheFastPath) {
    EXPECT_EQ(*m.memory.fast_end(), emu::Memory::kSize);
    m.set_tracing(true);
    // No address lies below a bound of 0, so each store takes the path where it can be recorded.
    EXPECT_EQ(*m.memory.fast_end(), 0u);
    m.memory.store_linear(0xA0010, 4, 0xAABBCCDD);
    ASSERT_EQ(m.trace.stores().size(), 1u);
    EXPECT_EQ(m.trace.stores()[0].linear, 0xA0010u);
    EXPECT_EQ(m.trace.stores()[0].width, 4);
    m.set_tracing(false);
    EXPECT_EQ(*m.memory.fast_end(), emu::Memory::kSize);
}

TEST_F(EmuTest, WatchSeesStoresThatTouchItsRange) {
    int hits = 0;
    // Both ends belong to the range, so equal ends watch a single byte.
    m.memory.watch(0xA0000 + 63999, 0xA0000 + 63999, [&](const emu::Store&) { ++hits; });
    // The bound falls to the watched byte and no further. A store may still begin below it and
    // reach it: 4 bytes at 63996 end on 63999, while 2 bytes at 63994 end on 63995.
    EXPECT_EQ(*m.memory.fast_end(), 0xA0000u + 63999);
    m.memory.store_linear(0xA0000 + 63996, 4, 0);  // covers the watched byte
    m.memory.store_linear(0xA0000 + 63994, 2, 0);  // ends below it
    m.memory.store_real(0xA000, 63998, 2, 0);      // covers it
    EXPECT_EQ(hits, 2);
}

TEST_F(EmuTest, DescriptorsAreAllocatedFreedAndRefused) {
    const auto sel = m.descriptors.allocate();
    ASSERT_TRUE(sel);
    EXPECT_EQ(*sel, 0x38);  // numbered as the DOS host numbers its first
    const emu::Descriptor* d = m.descriptors.find(*sel);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->base, 0u);
    EXPECT_TRUE(m.descriptors.set_limit(*sel, 0xFFFFFFFF));
    EXPECT_EQ(m.descriptors.find(*sel)->limit, 0xFFFFFFFFu);
    EXPECT_EQ(m.descriptors.find(0), nullptr);
    EXPECT_TRUE(m.descriptors.free(*sel));
    EXPECT_EQ(m.descriptors.find(*sel), nullptr);
    EXPECT_FALSE(m.descriptors.free(*sel));
    m.descriptors.refuse_allocations(true);
    EXPECT_FALSE(m.descriptors.allocate());
}

TEST_F(EmuTest, DpmiServicesReportThroughCarryAndAx) {
    emu::Registers r;
    r.set_ax(DPMI_ALLOCATE_DESCRIPTORS);
    r.set_cx(1);
    m.interrupt(INT_DPMI, r);
    ASSERT_FALSE(r.carry());
    const uint16_t sel = r.ax();

    emu::Registers lim;
    lim.set_ax(DPMI_SET_SEGMENT_LIMIT);
    lim.set_bx(sel);
    lim.set_cx(0xFFFF);
    lim.set_dx(0xFFFF);
    m.interrupt(INT_DPMI, lim);
    EXPECT_FALSE(lim.carry());
    EXPECT_EQ(m.descriptors.find(sel)->limit, 0xFFFFFFFFu);

    emu::Registers fr;
    fr.set_ax(DPMI_FREE_DESCRIPTOR);
    fr.set_bx(sel);
    m.interrupt(INT_DPMI, fr);
    EXPECT_FALSE(fr.carry());
    // The same registers go in again, so this relies on the first call leaving the function number
    // in AX and the selector in BX.
    m.interrupt(INT_DPMI, fr);  // twice: no longer a selector
    EXPECT_TRUE(fr.carry());
    EXPECT_EQ(fr.ax(), DPMI_ERROR_INVALID_SELECTOR);

    m.descriptors.refuse_allocations(true);
    emu::Registers no;
    no.set_ax(DPMI_ALLOCATE_DESCRIPTORS);
    no.set_cx(1);
    m.interrupt(INT_DPMI, no);
    EXPECT_TRUE(no.carry());
    EXPECT_EQ(no.ax(), DPMI_ERROR_DESCRIPTOR_UNAVAILABLE);
}

TEST_F(EmuTest, InterruptWithoutHandlerReturnsRegistersUnchanged) {
    emu::Registers r;
    r.eax = 0x12345678;
    r.ebx = 0x1111;
    r.ecx = 0x2222;
    r.edx = 0x3333;
    // Carry is clear here, so a default handler that signalled failure through it would fail the
    // comparison.
    r.flags = 0x0202;
    const emu::Registers before = r;
    for (uint8_t n : {uint8_t(0x00), uint8_t(0x16), uint8_t(0x33), uint8_t(0xFF)}) {
        m.interrupt(n, r);
        EXPECT_EQ(r, before) << "interrupt " << int(n);
    }
}

TEST_F(EmuTest, VideoBiosModeSwitchesClearTheNewModesMemory) {
    // The whole 64 KB window is filled, so the zeros found below can only come from the mode
    // switch.
    std::memset(m.memory.bytes() + 0xA0000, 0x55, 0x10000);
    emu::Registers r;
    r.set_ax(VIDEO_SET_MODE_13H);
    m.interrupt(INT_VIDEO_BIOS, r);
    EXPECT_EQ(m.video.mode(), 0x13);
    for (uint32_t i = 0; i < 0x10000; ++i) ASSERT_EQ(m.memory.bytes()[0xA0000 + i], 0) << i;

    m.console.write("left over");
    r.set_ax(VIDEO_SET_MODE_TEXT);
    m.interrupt(INT_VIDEO_BIOS, r);
    EXPECT_EQ(m.video.mode(), 0x03);
    EXPECT_EQ(m.console.screen(), "");
    EXPECT_EQ(m.memory.bytes()[0xB8000], ' ');
    EXPECT_EQ(m.memory.bytes()[0xB8001], 0x07);

    std::memset(m.memory.bytes() + 0xA0000, 0x55, 16);
    r.set_ax(VIDEO_SET_MODE_13H | VIDEO_MODE_NO_CLEAR);
    m.interrupt(INT_VIDEO_BIOS, r);
    EXPECT_EQ(m.memory.bytes()[0xA0000], 0x55);
}

TEST_F(EmuTest, DosDateAndTimeComeFromTheMachineClock) {
    // The extra 470000000 ns are 47 hundredths of a second, the unit in which DOS returns the
    // fraction in DL.
    m.clock.use_fake(emu::Clock::nanos_from(2026, 12, 22, 10, 59, 58) + 470000000);
    emu::Registers r;
    r.set_ax(DOS_GET_DATE << 8);
    m.interrupt(INT_DOS, r);
    EXPECT_EQ(r.cx(), 2026);
    EXPECT_EQ(r.dh(), 12);
    EXPECT_EQ(r.dl(), 22);
    EXPECT_EQ(r.al(), 2);  // a Tuesday
    r.set_ax(DOS_GET_TIME << 8);
    m.interrupt(INT_DOS, r);
    EXPECT_EQ(r.ch(), 10);
    EXPECT_EQ(r.cl(), 59);
    EXPECT_EQ(r.dh(), 58);
    EXPECT_EQ(r.dl(), 47);
}

TEST_F(EmuTest, CivilTimeRoundTripsAcrossYearsAndLeapDays) {
    struct Case { uint16_t y; uint8_t mo, d, h, mi, s; uint8_t weekday; };
    // Weekdays count from Sunday as 0. 2000 has a 29 February because it divides by 400; 2100 has
    // none, so its 1 March falls on a Monday, one day earlier than it would with a leap day.
    const Case cases[] = {{1970, 1, 1, 0, 0, 0, 4}, {2000, 2, 29, 23, 59, 59, 2}, {2024, 12, 31, 12, 0, 1, 2},
                          {2026, 12, 22, 0, 0, 0, 2}, {2100, 3, 1, 6, 7, 8, 1}};
    for (const Case& c : cases) {
        const emu::CivilTime t = emu::Clock::civil_from(emu::Clock::nanos_from(c.y, c.mo, c.d, c.h, c.mi, c.s));
        EXPECT_EQ(t.year, c.y);
        EXPECT_EQ(t.month, c.mo);
        EXPECT_EQ(t.day, c.d);
        EXPECT_EQ(t.hour, c.h);
        EXPECT_EQ(t.minute, c.mi);
        EXPECT_EQ(t.second, c.s);
        EXPECT_EQ(t.weekday, c.weekday) << c.y << "-" << int(c.mo) << "-" << int(c.d);
    }
}

TEST_F(EmuTest, PitTicksRunOnAcrossMidnight) {
    const int64_t before = emu::Clock::nanos_from(2026, 12, 22, 23, 59, 59);
    m.clock.use_fake(before);
    const int64_t t0 = m.clock.pit_ticks();
    // Two seconds on from 23:59:59 is 00:00:01 of the next day, where a count taken from the time
    // of day would fall back.
    m.clock.advance(2 * emu::Clock::kNanosPerSecond);
    EXPECT_EQ(m.clock.civil().day, 23);
    EXPECT_EQ(m.clock.pit_ticks() - t0, 2 * PIT_TICKS_PER_SECOND);
}

TEST_F(EmuTest, CmosHoldsTheMemorySizesABiosWouldWrite) {
    auto read = [&](uint8_t reg) {
        m.ports.out(PORT_CMOS_INDEX, reg);
        return m.ports.in(PORT_CMOS_DATA);
    };
    // 640 is 0x280, held as 0x80 in the low register and 0x02 in the high one.
    EXPECT_EQ(read(CMOS_BASE_MEMORY_LOW) | read(CMOS_BASE_MEMORY_HIGH) << 8, 640);
    const unsigned ext = read(CMOS_EXTENDED_MEMORY_LOW) | read(CMOS_EXTENDED_MEMORY_HIGH) << 8;
    EXPECT_EQ(ext, emu::Cmos::host_extended_kb());
    // The index port's bit 7 is the NMI mask, not part of the register number.
    EXPECT_EQ(read(CMOS_BASE_MEMORY_HIGH | CMOS_NMI_DISABLE), 0x02);
}

TEST(CmosHostMemory, ExtendedMemoryIsTheRamAboveOneMegabyteCappedBySixteenBits) {
    struct Case { unsigned long long bytes; uint16_t kb; };
    // The first megabyte is taken off: 16 MB gives 15 x 1024 = 15360, and less than 1 MB gives 0.
    // 65 MB less 1 KB gives exactly 65535, the most that fits, and 24 GB is held at that value.
    const Case cases[] = {{0, 0}, {640 * 1024, 0}, {1 << 20, 0}, {16ull << 20, 15360},
                          {(64ull << 20) + (1 << 20) - 1024, 0xFFFF}, {64ull << 20, 64512}, {24ull << 30, 0xFFFF}};
    for (const Case& c : cases) EXPECT_EQ(emu::Cmos::extended_kb_of(c.bytes), c.kb) << c.bytes;
}

TEST_F(EmuTest, UnansweredPortsReadFFAndIgnoreWrites) {
    m.set_tracing(true);
    m.ports.out(0x278, 0x12);
    EXPECT_EQ(m.ports.in(0x278), 0xFF);
    ASSERT_EQ(m.trace.ports().size(), 2u);
    EXPECT_TRUE(m.trace.ports()[0].write);
    EXPECT_EQ(m.trace.ports()[1].value, 0xFF);
}

TEST_F(EmuTest, ConsoleOutputReachesTheTextScreenAndTheLog) {
    m.set_tracing(true);
    m.console.write("one\n");
    m.console.write("two\n");
    EXPECT_EQ(m.console.screen(), "one\ntwo\n");
    ASSERT_EQ(m.trace.console_writes().size(), 2u);
    EXPECT_LT(m.trace.console_writes()[0].seq, m.trace.console_writes()[1].seq);
}

// However much is printed, the console keeps no more than makes its screen,
// and that screen and its cursor are what all the text would have left:
// texts of many lines, one line without end, lines overwritten after a
// carriage return, rows of exactly 80, each followed by more text.
TEST_F(EmuTest, ConsoleKeepsTheScreenNotEverythingPrinted) {
    auto repeated = [](const std::string& piece, size_t times) {
        std::string out;
        for (size_t i = 0; i < times; ++i) out += piece;
        return out;
    };
    std::string numbered;
    for (int i = 0; i < 5000; ++i) numbered += "line " + std::to_string(i) + "\n";
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"numbered lines", numbered},
        {"one endless line", repeated("0123456789", 10000)},
        {"carriage returns", repeated("abcdefghij\rXY", 3000)},
        {"rows of exactly 80", repeated(std::string(80, 'r') + "\n", 500)},
        {"a line ending in the middle of a row", numbered + std::string(30000, 'z') + "\rQ"},
        {"80 then carriage return", repeated(std::string(160, 'w') + "\r", 300)},
    };
    for (const Case& c : cases) {
        for (const char* tail : {"", "tail", "\n", "\rT", "\n\nend"}) {
            m.console.clear_screen();
            // 997 is 12 x 80 + 37, so the pieces end at shifting columns and do not line up with
            // the rows.
            for (size_t at = 0; at < c.text.size(); at += 997) m.console.write(c.text.substr(at, 997));
            m.console.write(tail);
            const std::string all = c.text + tail;
            EXPECT_LE(m.console.screen().size(), emu::Console::kMostKept) << c.what;
            const emu::TextScreen kept = emu::text_screen_after(m.console.screen());
            // Both texts are replayed by the same function, so the kept one may be shorter as long
            // as it gives the same rows and cursor column.
            const emu::TextScreen whole = emu::text_screen_after(all);
            EXPECT_EQ(kept.rows, whole.rows) << c.what << " + " << tail;
            EXPECT_EQ(kept.column, whole.column) << c.what << " + " << tail;
        }
    }
}

TEST_F(EmuTest, ResetRestoresPowerOnState) {
    m.memory.bytes()[0xA0000] = 9;
    m.cmos.set(CMOS_BASE_MEMORY_LOW, 0);
    (void)m.descriptors.allocate();
    m.set_tracing(true);
    m.ports.out(0x70, 0);
    m.reset();
    EXPECT_EQ(m.memory.bytes()[0xA0000], 0);
    EXPECT_EQ(m.cmos.get(CMOS_BASE_MEMORY_LOW), 0x80);
    EXPECT_EQ(m.descriptors.in_use(), 0u);
    EXPECT_FALSE(m.trace.enabled());
    EXPECT_TRUE(m.trace.ports().empty());
}

}  // namespace
