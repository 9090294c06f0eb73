// The access operations on each target: round trips, byte order, the frame's
// last byte, and on pm32 the selector load each operation makes.
#include <gtest/gtest.h>

#include "machine_fixture.h"
#include "target_address.h"

namespace {

class AccessTest : public MachineTest {};

// The offsets sit at row edges: 319 ends row 0, 320 starts row 1, 32000 starts row 100 and 63999
// is the last pixel.
TEST_F(AccessTest, ByteWrittenIsReadBackAndShowsAsThatPixel) {
    set_mode13();
    const uint32_t offsets[] = {0, 319, 320, 32000, 63999};
    uint8_t colour = 17;
    for (uint32_t o : offsets) {
        target::pokeb(o, colour);
        EXPECT_EQ(target::peekb(o), colour) << o;
        EXPECT_EQ(frame()[(o / 320) * 320 + o % 320], colour) << o;
        // Gives 17, 122, 89, 114, 33: all different, so a mixed-up offset shows, and none zero, so
        // the count below finds each one.
        colour = uint8_t(colour * 7 + 3);
    }
    int touched = 0;
    // Sweeps the whole 64 KB, past the 64000 visible bytes, so a stray write beside the five
    // pixels is caught too.
    for (uint32_t i = 0; i < 0x10000; ++i) touched += frame()[i] != 0;
    EXPECT_EQ(touched, 5);
}

TEST_F(AccessTest, WordsAreLittleEndian) {
    target::pokew(1000, 0x1234);
    EXPECT_EQ(frame()[1000], 0x34);
    EXPECT_EQ(frame()[1001], 0x12);
    EXPECT_EQ(target::peekb(1000), 0x34);
    EXPECT_EQ(target::peekw(1000), 0x1234);
}

#if GFX13_HAS_FAR_LONG
TEST_F(AccessTest, LongsAreLittleEndian) {
    // The linear address of the frame, or segment A000h in the high word. 63996 is F9FCh, so
    // adding it never carries into the segment.
    const uint32_t base = target::protected_mode ? 0xA0000u : 0xA0000000u;
    far_pokel(base + 63996, 0x12345678);
    EXPECT_EQ(frame()[63996], 0x78);
    EXPECT_EQ(frame()[63997], 0x56);
    EXPECT_EQ(frame()[63998], 0x34);
    EXPECT_EQ(frame()[63999], 0x12);
    EXPECT_EQ(far_peekl(base + 63996), 0x12345678u);
    EXPECT_EQ(far_peekw(base + 63998), 0x1234);
}
#endif

// F9FFh is 63999. The next byte must stay zero, which shows that the store was one byte wide.
TEST_F(AccessTest, LastFrameByteHasTheTargetsAddressForm) {
#if GFX13_SPLIT_FAR_ADDRESS
    far_pokeb(0xA000, 0xF9FF, 0xEE);
#elif GFX13_PROTECTED_MODE
    far_pokeb(0xA0000 + 63999, 0xEE);
#else
    far_pokeb(0xA000F9FF, 0xEE);
#endif
    EXPECT_EQ(frame()[63999], 0xEE);
    EXPECT_EQ(frame()[64000], 0x00);
}

TEST_F(AccessTest, ReadsZeroExtend) {
    target::pokeb(5, 0xFF);
    target::pokeb(6, 0xFF);
    // auto keeps the type peekb returns; a signed one would widen FFh to FFFFFFFFh in the check
    // below.
    const auto b = target::peekb(5);
    const auto w = target::peekw(5);
    EXPECT_EQ(unsigned(b), 0xFFu);
    EXPECT_EQ(unsigned(w), 0xFFFFu);
}

TEST_F(AccessTest, EachOperationEstablishesAccessOnlyOnProtectedMode) {
    m().set_tracing(true);
    target::pokeb(0, 1);
    (void)target::peekb(0);
    target::pokew(2, 3);
    (void)target::peekw(2);
    // Two writes and two reads make four loads, one for each operation. In real mode the list is
    // empty and the loop below checks nothing.
    EXPECT_EQ(m().trace.segment_loads().size(), target::protected_mode ? 4u : 0u);
    for (const emu::SegmentLoad& load : m().trace.segment_loads()) EXPECT_NE(load.selector, 0);
}

}  // namespace
