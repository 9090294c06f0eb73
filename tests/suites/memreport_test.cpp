// memory_pages over the emulated CMOS, and the memory report program.
#include <gtest/gtest.h>
#include <unistd.h>

#include "machine_fixture.h"
#include "meminfo/meminfo.h"
#include "programs/memreport/memreport.h"

namespace {

class MemreportTest : public MachineTest {
protected:
    // Arguments are named after registers 15h to 18h: base memory low and high byte, then extended
    // memory low and high byte, both counts in KB.
    void set_cmos(uint8_t r15, uint8_t r16, uint8_t r17, uint8_t r18) {
        m().cmos.set(CMOS_BASE_MEMORY_LOW, r15);
        m().cmos.set(CMOS_BASE_MEMORY_HIGH, r16);
        m().cmos.set(CMOS_EXTENDED_MEMORY_LOW, r17);
        m().cmos.set(CMOS_EXTENDED_MEMORY_HIGH, r18);
    }
};

TEST_F(MemreportTest, PagesFromTheFourCmosRegisters) {
    struct Case { const char* name; uint8_t r15, r16, r17, r18; uint16_t pages; };
    // The expected pages are base KB / 64 plus extended KB / 64, each rounded down, plus 6 for the
    // 384 KB between 640 KB and 1 MB once there is a whole extended page. For 640 KB and 15 MB
    // that is 10 + 240 + 6 = 256; for all FFh it is 1023 + 1023 + 6 = 2052.
    const Case cases[] = {
        {"640 KB and 15 MB", 0x80, 0x02, 0x00, 0x3C, 256},
        {"no extended memory", 0x80, 0x02, 0x00, 0x00, 10},
        {"1 KB extended: no page, no gap", 0x80, 0x02, 0x01, 0x00, 10},
        {"63 KB extended: no page, no gap", 0x80, 0x02, 0x3F, 0x00, 10},
        {"64 KB extended: one page and the gap", 0x80, 0x02, 0x40, 0x00, 17},
        {"639 KB base drops the remainder", 0x7F, 0x02, 0x00, 0x00, 9},
        {"high byte 80h or more is a large count", 0x80, 0x02, 0x00, 0xFC, 1024},
        {"all FFh", 0xFF, 0xFF, 0xFF, 0xFF, 2052},
        {"all zero", 0x00, 0x00, 0x00, 0x00, 0},
        {"64 MB or more caps at 65535 KB", 0x80, 0x02, 0xFF, 0xFF, 1039},
    };
    for (const Case& c : cases) {
        set_cmos(c.r15, c.r16, c.r17, c.r18);
        EXPECT_EQ(memory_pages(), c.pages) << c.name;
    }
}

TEST_F(MemreportTest, ReadsFourRegistersInOrderWithNmiEnabled) {
    m().set_tracing(true);
    (void)memory_pages();
    const uint16_t pages = memory_pages();  // every call reads the CMOS again
    EXPECT_EQ(pages, memory_pages());
    const auto& ports = m().trace.ports();
    // Three calls, each with four index writes and four data reads; the loop below looks at the
    // first call's eight.
    ASSERT_EQ(ports.size(), 3u * 8);
    // Bit 7 of the index port masks NMI on a PC, so index values written without it, such as 0x15,
    // leave NMI enabled.
    const uint8_t regs[] = {0x15, 0x16, 0x17, 0x18};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ports[2 * i], (emu::PortAccess{0, true, PORT_CMOS_INDEX, regs[i]})) << i;
        EXPECT_FALSE(ports[2 * i + 1].write);
        EXPECT_EQ(ports[2 * i + 1].port, PORT_CMOS_DATA);
    }
    EXPECT_TRUE(m().trace.interrupts().empty());
}

// What a user sees on a host with more than 64 MB of RAM: 640 KB base and
// extended memory capped where the BIOS's 16-bit register pair caps it.
TEST_F(MemreportTest, DefaultMachineReportsTheCappedMemoryOfALargeHost) {
    const unsigned long long ram = (unsigned long long)sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGE_SIZE);
    // Extended memory starts at 1 MB, so the 65535 KB cap is reached only just below 65 MB of RAM;
    // a smaller host would give a lower figure.
    ASSERT_GT(ram, 65ull << 20) << "this figure needs a host with more than 65 MB of RAM";
    // 640 KB gives 10 pages, 65535 KB gives 1023 and the gap 6.
    EXPECT_EQ(memory_pages(), 1039);
    // A writable array, because argv holds char* and a string literal does not convert to that.
    char a0[] = "memreport";
    char* argv[] = {a0, nullptr};
    EXPECT_EQ(memreport_main(1, argv), 0);
    EXPECT_EQ(m().console.screen(), "1039 pages of 64 Kilobyte Segments\n");
}

TEST_F(MemreportTest, PrintsOneLineAndReturnsZeroWithOrWithoutArguments) {
    set_cmos(0x80, 0x02, 0x00, 0x3C);
    char a0[] = "memreport", a1[] = "/?", a2[] = "extra";
    char* none[] = {a0, nullptr};
    char* some[] = {a0, a1, a2, nullptr};
    struct Run { int argc; char** argv; };
    for (const Run& r : {Run{1, none}, Run{3, some}}) {
        // Cleared in each round, so the comparison sees one run's output and would catch a second
        // line.
        m().console.clear_screen();
        m().set_tracing(true);
        EXPECT_EQ(memreport_main(r.argc, r.argv), 0);
        EXPECT_EQ(m().console.screen(), "256 pages of 64 Kilobyte Segments\n");
        EXPECT_TRUE(m().trace.interrupts().empty()) << "the report leaves the display alone";
        m().set_tracing(false);
        // Without this, interrupts recorded in one run would count against the next.
        m().trace.clear();
    }
    // No memory at all must still print the line, with a plain 0.
    set_cmos(0, 0, 0, 0);
    m().console.clear_screen();
    memreport_main(1, none);
    EXPECT_EQ(m().console.screen(), "0 pages of 64 Kilobyte Segments\n");
}

}  // namespace
