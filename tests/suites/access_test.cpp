// The access operations on each target: round trips, byte order, the frame's
// last byte, and on pm32 the selector load each operation makes.
#include <gtest/gtest.h>

#include "machine_fixture.h"
#include "target_address.h"

namespace {

// Each test writes through the target's far access calls and then checks the same bytes from
// another side: the emulated frame, the displayed picture or the trace of segment loads. The
// address form is fixed at compile time, so the same expectations hold for real and protected
// mode, except for the number of segment loads.
class AccessTest : public MachineTest {};

// The monitor shows frame byte o at column o mod 320 of row o / 320, in the
// colour of the DAC register the byte names.
TEST_F(AccessTest, ByteWrittenIsReadBackAndShowsAsThatPixel) {
    set_mode13();
    // Red takes the low six bits of c and green the high six, so the 256 colours all differ and a
    // shown pixel identifies its byte: 17 becomes {17, 4, 63}.
    for (unsigned c = 0; c < 256; ++c) m().dac.set_colour(uint8_t(c), {uint8_t(c & 63), uint8_t(c >> 2), 63});
    const emu::DacColour background = m().dac.colour(0);
    struct Case { uint32_t offset; unsigned column, row; };
    const Case cases[] = {{0, 0, 0}, {319, 319, 0}, {320, 0, 1}, {32000, 0, 100}, {32161, 161, 100}, {63999, 319, 199}};
    uint8_t colour = 17;
    for (const Case& c : cases) {
        target::pokeb(c.offset, colour);
        EXPECT_EQ(target::peekb(c.offset), colour) << c.offset;
        const std::vector<emu::DacColour> shown = m().display();
        ASSERT_EQ(shown.size(), size_t(emu::Machine::kDisplayWidth * emu::Machine::kDisplayHeight));
        EXPECT_EQ(shown[c.row * emu::Machine::kDisplayWidth + c.column], m().dac.colour(colour)) << c.offset;
        size_t lit = 0;
        for (const emu::DacColour& p : shown) lit += !(p == background);
        // The loop variable is a reference into cases, so its address gives the index: the third
        // case expects three lit pixels. This needs each poked colour to be nonzero.
        EXPECT_EQ(lit, size_t(&c - cases + 1)) << "each poke lights exactly its own pixel";
        colour = uint8_t(colour * 7 + 3);
    }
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
    const uint32_t base = target::protected_mode ? 0xA0000u : 0xA0000000u;
    // 63996 is the last offset where four bytes still fit in the frame.
    far_pokel(base + 63996, 0x12345678);
    EXPECT_EQ(frame()[63996], 0x78);
    EXPECT_EQ(frame()[63997], 0x56);
    EXPECT_EQ(frame()[63998], 0x34);
    EXPECT_EQ(frame()[63999], 0x12);
    EXPECT_EQ(far_peekl(base + 63996), 0x12345678u);
    EXPECT_EQ(far_peekw(base + 63998), 0x1234);
}
#endif

TEST_F(AccessTest, LastFrameByteHasTheTargetsAddressForm) {
#if GFX13_SPLIT_FAR_ADDRESS
    far_pokeb(0xA000, 0xF9FF, 0xEE);
#elif GFX13_PROTECTED_MODE
    far_pokeb(0xA0000 + 63999, 0xEE);
#else
    far_pokeb(0xA000F9FF, 0xEE);
#endif
    EXPECT_EQ(frame()[63999], 0xEE);
    // The neighbour stays 0, which shows that the store was one byte wide.
    EXPECT_EQ(frame()[64000], 0x00);
}

TEST_F(AccessTest, ReadsZeroExtend) {
    target::pokeb(5, 0xFF);
    target::pokeb(6, 0xFF);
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
    EXPECT_EQ(m().trace.segment_loads().size(), target::protected_mode ? 4u : 0u);
    // A null selector can be loaded into a data segment register, but an access through it faults,
    // so the count alone would not be enough.
    for (const emu::SegmentLoad& load : m().trace.segment_loads()) EXPECT_NE(load.selector, 0);
}

}  // namespace
