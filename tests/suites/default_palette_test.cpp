// The colours the video BIOS loads with a mode: what a program that never sets
// the palette sees.
#include <gtest/gtest.h>

#include "emu/machine.h"
#include "pc/constants.h"

namespace {

using emu::DacColour;

class DefaultPaletteTest : public ::testing::Test {
protected:
    void SetUp() override {
        m.reset();
        m.console.echo_to_host(false);
        for (unsigned reg = 0; reg < 256; ++reg) m.dac.set_colour(uint8_t(reg), {1, 2, 3});
    }
    void set_mode(uint16_t ax) {
        emu::Registers r;
        r.set_ax(ax);
        m.interrupt(INT_VIDEO_BIOS, r);
    }
    emu::Machine m;
};

struct Known {
    uint8_t reg;
    DacColour colour;
};

// Entries of the documented default table, one or more from each of its parts.
const Known kMode13h[] = {
    {0, {0, 0, 0}},      {1, {0, 0, 42}},     {6, {42, 21, 0}},     {7, {42, 42, 42}},   {8, {21, 21, 21}},
    {12, {63, 21, 21}},  {15, {63, 63, 63}},  {16, {0, 0, 0}},      {17, {5, 5, 5}},     {23, {24, 24, 24}},
    {31, {63, 63, 63}},  {32, {0, 0, 63}},    {36, {63, 0, 63}},    {40, {63, 0, 0}},    {44, {63, 63, 0}},
    {48, {0, 63, 0}},    {52, {0, 63, 63}},   {55, {0, 16, 63}},    {56, {31, 31, 63}},  {64, {63, 31, 31}},
    {80, {45, 45, 63}},  {88, {63, 45, 45}},  {103, {45, 49, 63}},  {104, {0, 0, 28}},   {112, {28, 0, 0}},
    {128, {14, 14, 28}}, {152, {20, 20, 28}}, {176, {0, 0, 16}},    {184, {16, 0, 0}},   {200, {8, 8, 16}},
    {224, {11, 11, 16}}, {232, {16, 11, 11}}, {247, {11, 12, 16}},  {248, {0, 0, 0}},    {255, {0, 0, 0}},
};

TEST_F(DefaultPaletteTest, Mode13hLoadsTheDefaultVgaColours) {
    for (uint16_t ax : {uint16_t(VIDEO_SET_MODE_13H), uint16_t(VIDEO_SET_MODE_13H | VIDEO_MODE_NO_CLEAR)}) {
        SetUp();
        set_mode(ax);
        for (const Known& k : kMode13h) EXPECT_EQ(m.dac.colour(k.reg), k.colour) << "register " << int(k.reg) << " ax " << ax;
    }
}

// The 216 ramp colours: every group of 24 walks the hue circle with each
// component at the group's lowest or highest level at the quarter points.
TEST_F(DefaultPaletteTest, Mode13hRampsWalkTheHueCircle) {
    set_mode(VIDEO_SET_MODE_13H);
    for (unsigned group = 0; group < 9; ++group) {
        const unsigned first = 32 + 24 * group;
        const DacColour blue = m.dac.colour(uint8_t(first)), red = m.dac.colour(uint8_t(first + 8)),
                        green = m.dac.colour(uint8_t(first + 16));
        EXPECT_EQ(blue.red, blue.green) << group;
        EXPECT_LT(blue.red, blue.blue) << group;
        EXPECT_EQ(red, (DacColour{blue.blue, blue.red, blue.red})) << group;
        EXPECT_EQ(green, (DacColour{blue.red, blue.blue, blue.red})) << group;
    }
    for (unsigned reg = 17; reg < 32; ++reg) EXPECT_GT(m.dac.colour(uint8_t(reg)).red, m.dac.colour(uint8_t(reg - 1)).red);
}

TEST_F(DefaultPaletteTest, TextModeLoadsTheEgaColoursAndLeavesTheRest) {
    set_mode(VIDEO_SET_MODE_TEXT);
    const Known text[] = {{0, {0, 0, 0}},   {7, {42, 42, 42}}, {20, {42, 21, 0}},  {56, {21, 21, 21}},
                          {57, {21, 21, 63}}, {63, {63, 63, 63}}, {1, {0, 0, 42}}, {36, {63, 0, 0}}};
    for (const Known& k : text) EXPECT_EQ(m.dac.colour(k.reg), k.colour) << "register " << int(k.reg);
    for (unsigned reg = 64; reg < 256; ++reg) EXPECT_EQ(m.dac.colour(uint8_t(reg)), (DacColour{1, 2, 3})) << reg;
}

TEST_F(DefaultPaletteTest, TheDisplayShowsDefaultColoursWithoutAPaletteCall) {
    set_mode(VIDEO_SET_MODE_13H);
    uint8_t* frame = m.memory.bytes() + VIDEO_LINEAR_BASE;
    frame[0] = 15;
    frame[1] = 40;
    const std::vector<DacColour> image = m.display();
    ASSERT_FALSE(image.empty());
    EXPECT_EQ(image[0], (DacColour{63, 63, 63}));
    EXPECT_EQ(image[1], (DacColour{63, 0, 0}));
    EXPECT_EQ(image[2], (DacColour{0, 0, 0}));
}

// A mode with no default colours of ours leaves the DAC as it was.
TEST_F(DefaultPaletteTest, OtherModesLeaveTheDacAlone) {
    set_mode(0x0012);
    for (unsigned reg = 0; reg < 256; ++reg) ASSERT_EQ(m.dac.colour(uint8_t(reg)), (DacColour{1, 2, 3})) << reg;
}

}  // namespace
