// The palette operations on every target: the exact port sequences on the DAC,
// what they leave in the DAC and in the table, and index 255, which has no entry.
#include <cstring>
#include <vector>

#include "gfx13/gfx13.h"
#include "machine_fixture.h"

namespace {

using emu::DacColour;
using emu::PortAccess;

// Checks the four palette calls from three sides: the port accesses they make, the 256 DAC
// registers and the bytes of the global table. Cases load known patterns, build the expected
// result, start the trace and only then make the call, so set-up accesses never mix with those
// under test. Comparing whole snapshots also catches a change to a neighbouring register or entry.
// The table is shared by the tests, so SetUp zeroes it, and its state at program start has to be
// captured before main.
bool table_is_all_zero() {
    for (const auto& entry : palette)
        for (uint8_t component : entry)
            if (component != 0) return false;
    return true;
}

// Taken before main, ahead of anything a test does to the table.
const bool table_was_zero_at_start = table_is_all_zero();

// 255 entries of three components, 765 bytes.
constexpr unsigned kTableBytes = 3 * PALETTE_ENTRIES;
// 0x55 is 85, above the 63 that dac_pattern can reach, so a byte copied from the DAC is never
// mistaken for an untouched one.
constexpr uint8_t kUntouched = 0x55;  // marks table bytes an operation must not change

// Components stay within six bits, so the DAC holds them unchanged. Register 100 gives 36, 52, 27.
// Colours repeat every 64 registers, but neighbours differ and none is black, so a register set to
// black always shows as a change.
DacColour dac_pattern(unsigned reg) { return {uint8_t(reg & 63), uint8_t((reg * 5) & 63), uint8_t((255 - reg) & 63)}; }

// Builds an expected trace record: true marks a byte sent to the port, false in the next helper a
// byte read from it.
PortAccess write(uint16_t port, uint8_t value) { return {0, true, port, value}; }
PortAccess read(uint16_t port, uint8_t value) { return {0, false, port, value}; }

class PaletteTest : public MachineTest {
protected:
    // Each case starts from the table a program starts with.
    void SetUp() override {
        MachineTest::SetUp();
        // The table outlives each test, so entries stored by one would otherwise reach the next.
        std::memset(palette, 0, sizeof palette);
    }

    static void load_dac_pattern() {
        // Sets the registers directly in the emulated DAC, register 255 included, so the set-up
        // does not depend on the library calls under test.
        for (unsigned reg = 0; reg < emu::VgaDac::kRegisters; ++reg) m().dac.set_colour(uint8_t(reg), dac_pattern(reg));
    }

    static void fill_table(uint8_t value) { std::memset(palette, value, sizeof palette); }

    // Every component fits in six bits, so the DAC must give back exactly what the table holds.
    // Entry 100 becomes 36, 51, 12.
    static void fill_table_with_pattern() {
        for (unsigned i = 0; i < PALETTE_ENTRIES; ++i) {
            palette[i][0] = uint8_t(i & 63);
            palette[i][1] = uint8_t((i * 3 + 7) & 63);
            palette[i][2] = uint8_t((i >> 2) ^ 0x15);
        }
    }

    // Returns a copy, so a snapshot taken before a call keeps the old bytes for comparison.
    static std::vector<uint8_t> table_bytes() {
        const uint8_t* bytes = &palette[0][0];
        return {bytes, bytes + kTableBytes};
    }

    static std::vector<DacColour> dac_registers() {
        std::vector<DacColour> regs;
        for (unsigned reg = 0; reg < emu::VgaDac::kRegisters; ++reg) regs.push_back(m().dac.colour(uint8_t(reg)));
        return regs;
    }

    // Call this after the set-up: it discards earlier records, and the exact port sequences are
    // compared from the first access on.
    static void start_trace() {
        m().trace.clear();
        m().set_tracing(true, false);
    }
    static const std::vector<PortAccess>& ports() { return m().trace.ports(); }
};

// Both ends of the table, a neighbour of each and one index between; 255 has its own test.
const uint8_t kIndices[] = {0, 1, 100, 253, 254};

TEST_F(PaletteTest, TableIsAllZeroAtProgramStart) {
    EXPECT_TRUE(table_was_zero_at_start);
    EXPECT_EQ(sizeof palette, kTableBytes);
}

TEST_F(PaletteTest, SetPaletteEntryWritesMaskIndexAndTheEntryOnly) {
    for (uint8_t i : kIndices) {
        SCOPED_TRACE(int(i));
        load_dac_pattern();
        fill_table(kUntouched);
        palette[i][0] = 63;
        palette[i][1] = uint8_t(i & 63);
        palette[i][2] = 1;
        std::vector<DacColour> expected_dac = dac_registers();
        // Only register i may differ from the snapshot; a write to another register fails the
        // comparison.
        expected_dac[i] = {63, uint8_t(i & 63), 1};
        const std::vector<uint8_t> table_before = table_bytes();

        start_trace();
        set_palette_entry(i);

        // The index must go out before the data, which the DAC takes as red, green, blue. For
        // index 100 the data bytes are 63, 36, 1.
        EXPECT_EQ(ports(), (std::vector<PortAccess>{write(PORT_DAC_PIXEL_MASK, 0xFF), write(PORT_DAC_WRITE_INDEX, i),
                                                    write(PORT_DAC_DATA, 63), write(PORT_DAC_DATA, i & 63),
                                                    write(PORT_DAC_DATA, 1)}));
        EXPECT_EQ(dac_registers(), expected_dac);
        EXPECT_EQ(table_bytes(), table_before);
    }
}

TEST_F(PaletteTest, GetPaletteEntryReadsTheRegisterIntoItsEntryOnly) {
    for (uint8_t i : kIndices) {
        SCOPED_TRACE(int(i));
        load_dac_pattern();
        fill_table(kUntouched);
        const DacColour c = dac_pattern(i);
        std::vector<uint8_t> expected_table = table_bytes();
        // Entry i starts at byte 3 * i; entry 254 fills bytes 762 to 764, the last of the table.
        expected_table[3 * i] = c.red;
        expected_table[3 * i + 1] = c.green;
        expected_table[3 * i + 2] = c.blue;
        const std::vector<DacColour> dac_before = dac_registers();

        start_trace();
        get_palette_entry(i);

        EXPECT_EQ(ports(), (std::vector<PortAccess>{write(PORT_DAC_PIXEL_MASK, 0xFF), write(PORT_DAC_READ_INDEX, i),
                                                    read(PORT_DAC_DATA, c.red), read(PORT_DAC_DATA, c.green),
                                                    read(PORT_DAC_DATA, c.blue)}));
        EXPECT_EQ(table_bytes(), expected_table);
        EXPECT_EQ(dac_registers(), dac_before);
    }
}

TEST_F(PaletteTest, SetPaletteWritesIndexZeroThenTheWholeTableAndLeavesRegister255) {
    load_dac_pattern();
    // Narrows the mask first, so the 0xFF checked at the end must come from set_palette.
    m().ports.out(PORT_DAC_PIXEL_MASK, 0x0F);
    fill_table_with_pattern();
    const std::vector<uint8_t> table = table_bytes();

    start_trace();
    set_palette();

    // One index write is enough, since the DAC moves to the next register after every third data
    // byte.
    std::vector<PortAccess> expected{write(PORT_DAC_PIXEL_MASK, 0xFF), write(PORT_DAC_WRITE_INDEX, 0)};
    for (uint8_t b : table) expected.push_back(write(PORT_DAC_DATA, b));
    EXPECT_EQ(ports(), expected);
    for (unsigned i = 0; i < PALETTE_ENTRIES; ++i)
        EXPECT_EQ(m().dac.colour(uint8_t(i)), (DacColour{palette[i][0], palette[i][1], palette[i][2]})) << i;
    // 765 data bytes fill registers 0 to 254 and stop short of this one.
    EXPECT_EQ(m().dac.colour(255), dac_pattern(255));
    EXPECT_EQ(m().dac.pixel_mask(), 0xFF);
    EXPECT_EQ(table_bytes(), table);
}

TEST_F(PaletteTest, SetPaletteFromTheStartingTableBlacksOutRegisters0To254) {
    load_dac_pattern();
    start_trace();
    set_palette();

    ASSERT_EQ(ports().size(), 2 + kTableBytes);
    // Skips the mask and index writes; the remaining 765 accesses are data.
    for (unsigned n = 2; n < ports().size(); ++n) EXPECT_EQ(ports()[n], write(PORT_DAC_DATA, 0)) << n;
    for (unsigned i = 0; i < PALETTE_ENTRIES; ++i) EXPECT_EQ(m().dac.colour(uint8_t(i)), DacColour{}) << i;
    EXPECT_EQ(m().dac.colour(255), dac_pattern(255));
}

TEST_F(PaletteTest, GetPaletteReadsRegisters0To254AndNotRegister255) {
    load_dac_pattern();
    fill_table(kUntouched);

    start_trace();
    get_palette();

    // As with writing, the read index is sent once and advances after each three reads.
    std::vector<PortAccess> expected{write(PORT_DAC_PIXEL_MASK, 0xFF), write(PORT_DAC_READ_INDEX, 0)};
    for (unsigned reg = 0; reg < PALETTE_ENTRIES; ++reg) {
        const DacColour c = dac_pattern(reg);
        for (uint8_t b : {c.red, c.green, c.blue}) expected.push_back(read(PORT_DAC_DATA, b));
    }
    EXPECT_EQ(ports(), expected);
    for (unsigned i = 0; i < PALETTE_ENTRIES; ++i)
        EXPECT_EQ((DacColour{palette[i][0], palette[i][1], palette[i][2]}), dac_pattern(i)) << i;
}

TEST_F(PaletteTest, GetThenSetLeavesEveryDacRegisterAsItWas) {
    load_dac_pattern();
    // White differs from the pattern's 63, 59, 0 here. The table has no room for register 255, so
    // it survives only if neither call touches it.
    m().dac.set_colour(255, {63, 63, 63});
    const std::vector<DacColour> before = dac_registers();
    get_palette();
    set_palette();
    EXPECT_EQ(dac_registers(), before);
}

// The library sends what the client stored; only the DAC drops the upper bits.
TEST_F(PaletteTest, ComponentsAbove63AreSentUnchanged) {
    const uint8_t values[] = {64, 0x80, 0xC1, 0xFF};
    for (uint8_t v : values) {
        SCOPED_TRACE(int(v));
        palette[7][0] = v;
        palette[7][1] = 63;
        // Flipping bit 6 keeps blue different from red, so swapped components would show; 0xFF
        // becomes 0xBF.
        palette[7][2] = uint8_t(v ^ 0x40);
        start_trace();
        set_palette_entry(7);
        set_palette();
        // Stops recording but keeps the records, which are read below.
        m().set_tracing(false);

        ASSERT_EQ(ports().size(), 5 + 2 + kTableBytes);
        // Red follows the mask and index at position 2. In the second call it comes after the
        // first call's 5 accesses, 2 more and 7 entries of 3 bytes: position 28.
        for (unsigned first_red : {2u, 5u + 2u + 3u * 7u}) {
            EXPECT_EQ(ports()[first_red], write(PORT_DAC_DATA, v));
            EXPECT_EQ(ports()[first_red + 2], write(PORT_DAC_DATA, uint8_t(v ^ 0x40)));
        }
        EXPECT_EQ(m().dac.colour(7), (DacColour{uint8_t(v & 63), 63, uint8_t((v ^ 0x40) & 63)}));
        EXPECT_EQ(palette[7][0], v);
    }
}

TEST_F(PaletteTest, Index255HasNoEntryAndTheCallDoesNothing) {
    load_dac_pattern();
    // A call that opened the mask before rejecting the index would change this value.
    m().ports.out(PORT_DAC_PIXEL_MASK, 0x0F);
    fill_table_with_pattern();
    const std::vector<uint8_t> table = table_bytes();
    const std::vector<DacColour> dac = dac_registers();

    start_trace();
    set_palette_entry(255);
    get_palette_entry(255);

    EXPECT_TRUE(ports().empty());
    EXPECT_EQ(table_bytes(), table);
    EXPECT_EQ(dac_registers(), dac);
    EXPECT_EQ(m().dac.pixel_mask(), 0x0F);
}

// A mask left narrow by an earlier program would show another register; the
// operation opens it, so the pixel shows the colour just sent.
TEST_F(PaletteTest, TheDisplayShowsAnEntrySentToTheDac) {
    set_mode13();
    frame()[321] = 0x85;
    // Under mask 0x0F, pixel 0x85 selects register 0x05, so this colour would appear if the mask
    // stayed narrow.
    m().dac.set_colour(0x05, {1, 1, 1});
    m().ports.out(PORT_DAC_PIXEL_MASK, 0x0F);
    palette[0x85][0] = 63;
    palette[0x85][1] = 32;
    palette[0x85][2] = 0;
    set_palette_entry(0x85);
    const std::vector<DacColour> image = m().display();
    ASSERT_FALSE(image.empty());
    EXPECT_EQ(image[321], (DacColour{63, 32, 0}));
    EXPECT_EQ(image[320], DacColour{});
}

}  // namespace
