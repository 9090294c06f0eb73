// Every target's interrupt path hands ES, DS and BP to the service and back,
// and reports the carry flag: what calls taking or returning a far address
// rely on.
#include "machine_fixture.h"
#include "platform/target.h"

namespace {

using InterruptRegistersTest = MachineTest;

TEST_F(InterruptRegistersTest, SegmentsAndBpGoInAndComeBack) {
    platform::interrupt_registers r;
    r.ax = VIDEO_FONT_INFORMATION;
    r.bx = VIDEO_FONT_8X8_HIGH << 8;
    r.si = 0x1111;
    r.di = 0x2222;
    r.bp = 0x9ABC;
    r.es = 0x1234;
    r.ds = 0x5678;
    m().set_tracing(true, false);
    platform::interrupt_call(INT_VIDEO_BIOS, r);
    m().set_tracing(false);
    const emu::InterruptCall* video = nullptr;
    for (const emu::InterruptCall& c : m().trace.interrupts())
        if (c.number == INT_VIDEO_BIOS) video = &c;
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->in.es, 0x1234);
    EXPECT_EQ(video->in.ds, 0x5678);
    EXPECT_EQ(uint16_t(video->in.ebp), 0x9ABC);
    EXPECT_EQ(uint16_t(video->in.esi), 0x1111);
    EXPECT_EQ(uint16_t(video->in.edi), 0x2222);
    // The BIOS's answer: ES:BP its font's upper half; DS, SI and DI as they went.
    EXPECT_EQ(r.es, emu::VideoBios::kRomSegment);
    EXPECT_EQ(r.bp, emu::VideoBios::kFontHighOffset);
    EXPECT_EQ(r.ds, 0x5678);
    EXPECT_EQ(r.si, 0x1111);
    EXPECT_EQ(r.di, 0x2222);
    EXPECT_FALSE(r.carry);
}

TEST_F(InterruptRegistersTest, TheCarryFlagComesBackWithDosErrors) {
    struct Case {
        const char* name;
        uint8_t function;
        uint16_t bx, es;
        bool carry;
        uint16_t ax;
    };
    const Case cases[] = {
        {"allocate too much", DOS_ALLOCATE_MEMORY, 0xFFFF, 0, true, DOS_ERROR_INSUFFICIENT_MEMORY},
        {"free what is no block", DOS_FREE_MEMORY, 0, 0x0001, true, DOS_ERROR_INVALID_BLOCK},
        {"resize the program's block to what it is", DOS_RESIZE_MEMORY, emu::DosMemory::kProgramParagraphs,
         emu::DosMemory::kProgramSegment, false, uint16_t(DOS_RESIZE_MEMORY << 8)},
    };
    for (const Case& c : cases) {
        platform::interrupt_registers r;
        r.ax = uint16_t(c.function << 8);
        r.bx = c.bx;
        r.es = c.es;
        platform::interrupt_call(INT_DOS, r);
        EXPECT_EQ(r.carry, c.carry) << c.name;
        EXPECT_EQ(r.ax, c.ax) << c.name;
    }
}

}  // namespace
