// Lines: the pixel sequences of draw_line, draw_hline and draw_vline as the
// store log shows them, against the line's defining property, and lines that
// run far outside the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>

#include "drawing_log.h"
#include "machine_fixture.h"

namespace {

class LineTest : public MachineTest {};

// The k-th pixel from (x1, y1) lies k steps along the major axis and
// floor(k * d / D) steps along the minor one, towards (x2, y2); x is major on a tie.
std::vector<Pixel> ideal_line(int x1, int y1, int x2, int y2) {
    const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    const int sx = x2 > x1 ? 1 : -1, sy = y2 > y1 ? 1 : -1;
    const bool y_major = dy > dx;
    const int64_t D = y_major ? dy : dx, d = y_major ? dx : dy;
    std::vector<Pixel> out;
    for (int64_t k = 0; k <= D; ++k) {
        const int along = int(k), across = D == 0 ? 0 : int(k * d / D);
        out.push_back(y_major ? Pixel{x1 + sx * across, y1 + sy * along} : Pixel{x1 + sx * along, y1 + sy * across});
    }
    return out;
}

Drawing line(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2, uint8_t colour = 0x3C) {
    return record(colour, [&] { draw_line(x1, y1, x2, y2, colour); });
}

struct ListedLine {
    uint16_t x1, y1, x2, y2;
    std::vector<Pixel> pixels;
};

TEST_F(LineTest, WritesTheListedPixelsInOrder) {
    const ListedLine cases[] = {
        {0, 0, 10, 5, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 3}, {7, 3}, {8, 4}, {9, 4}, {10, 5}}},
        {10, 5, 0, 0, {{10, 5}, {9, 5}, {8, 4}, {7, 4}, {6, 3}, {5, 3}, {4, 2}, {3, 2}, {2, 1}, {1, 1}, {0, 0}}},
        {0, 0, 3, 7, {{0, 0}, {0, 1}, {0, 2}, {1, 3}, {1, 4}, {2, 5}, {2, 6}, {3, 7}}},
        {3, 7, 0, 0, {{3, 7}, {3, 6}, {3, 5}, {2, 4}, {2, 3}, {1, 2}, {1, 1}, {0, 0}}},
        {0, 0, 4, 4, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}},
        {0, 4, 4, 0, {{0, 4}, {1, 3}, {2, 2}, {3, 1}, {4, 0}}},
        {5, 5, 5, 5, {{5, 5}}},
        {5, 0, 0, 0, {{5, 0}, {4, 0}, {3, 0}, {2, 0}, {1, 0}, {0, 0}}},
        {2, 9, 2, 3, {{2, 9}, {2, 8}, {2, 7}, {2, 6}, {2, 5}, {2, 4}, {2, 3}}},
    };
    for (const ListedLine& c : cases) {
        const Drawing d = line(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(d.pixels, c.pixels) << "draw_line(" << c.x1 << "," << c.y1 << "," << c.x2 << "," << c.y2 << ")";
        expect_one_batch(d);
    }
}

TEST_F(LineTest, FullDiagonalRunsFromStartToEndInThreeHundredTwentyPixels) {
    const Drawing d = line(319, 199, 0, 0);
    ASSERT_EQ(d.pixels.size(), 320u);
    EXPECT_EQ(d.pixels.front(), (Pixel{319, 199}));
    EXPECT_EQ(d.pixels.back(), (Pixel{0, 0}));
    EXPECT_EQ(d.pixels, ideal_line(319, 199, 0, 0));
    expect_one_batch(d);
}

TEST_F(LineTest, EveryPixelLiesAtTheFloorOfItsExactPosition) {
    std::mt19937 random(20240613);
    std::uniform_int_distribution<int> column(0, 319), row(0, 199);
    for (int i = 0; i < 3000; ++i) {
        const int x1 = column(random), y1 = row(random);
        // Every fourth line is short, so that ties and single points turn up too.
        const bool short_line = i % 4 == 0;
        const int x2 = short_line ? std::clamp(x1 + int(random() % 7) - 3, 0, 319) : column(random);
        const int y2 = short_line ? std::clamp(y1 + int(random() % 7) - 3, 0, 199) : row(random);
        const Drawing d = line(uint16_t(x1), uint16_t(y1), uint16_t(x2), uint16_t(y2), uint8_t(i));
        ASSERT_EQ(d.pixels, ideal_line(x1, y1, x2, y2))
            << "draw_line(" << x1 << "," << y1 << "," << x2 << "," << y2 << ")";
        expect_one_batch(d);
    }
}

// The part of the line inside the frame is the exact line, whatever the
// length: a 16-bit error term alone would wrap beyond D = 16383.
TEST_F(LineTest, FarOutsideTheFrameOnlyTheExactLinesFramePixelsAreWritten) {
    struct Case { uint16_t x1, y1, x2, y2; };
    const Case cases[] = {
        {0, 0, 65535, 65535}, {65535, 65535, 0, 0}, {65535, 0, 0, 65535}, {65535, 65535, 65535, 65535},
        {0, 0, 319, 65535},   {319, 65535, 0, 0},   {0, 0, 65535, 199},   {0, 0, 16383, 199},
        {0, 0, 16384, 199},   {16384, 199, 0, 0},   {400, 100, 0, 100},   {160, 100, 160, 65535},
        {100, 250, 300, 150}, {320, 0, 400, 199},   {0, 200, 319, 300},   {30000, 100, 50000, 100},
    };
    for (const Case& c : cases) {
        const Drawing d = line(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(d.pixels, in_frame_only(ideal_line(c.x1, c.y1, c.x2, c.y2)))
            << "draw_line(" << c.x1 << "," << c.y1 << "," << c.x2 << "," << c.y2 << ")";
        expect_one_batch(d);
    }
}

// A line with an end outside the frame is cut to the frame before it is
// walked: it must still store exactly the in-frame pixels of the whole walk,
// in its order, and nothing else, wherever it enters and leaves. Each corner
// and edge, lines just grazing one, steep and shallow ones, ties, and random
// lines about the frame.
TEST_F(LineTest, ACutLineStoresExactlyTheWholeWalksFramePixels) {
    struct Case { uint16_t x1, y1, x2, y2; };
    std::vector<Case> cases = {
        {0, 0, 60000, 199},     {60000, 199, 0, 0},     {60000, 0, 0, 199},   {0, 199, 60000, 0},
        {319, 0, 319, 60000},   {65535, 100, 10, 120},  {300, 10, 400, 190},  {400, 190, 300, 10},
        {320, 100, 0, 100},     {0, 100, 320, 100},     {160, 200, 160, 0},   {160, 0, 160, 200},
        {319, 200, 0, 0},       {320, 199, 0, 0},       {320, 200, 0, 0},     {0, 0, 320, 200},
        {330, 210, 10, 5},      {10, 5, 330, 210},      {500, 500, 0, 0},     {0, 250, 250, 0},
        {250, 0, 0, 250},       {319, 250, 0, 50},      {640, 100, 0, 99},    {0, 99, 640, 100},
        {321, 0, 0, 199},       {1000, 1, 0, 0},        {0, 1, 1000, 0},      {400, 300, 200, 100},
        {100, 400, 300, 0},     {330, 50, 300, 60},     {310, 190, 330, 210}, {310, 210, 330, 190},
    };
    std::mt19937 random(20270103);
    std::uniform_int_distribution<int> near(0, 720), far(0, 65535), pick(0, 3);
    for (int i = 0; i < 400; ++i) {
        auto coordinate = [&] { return uint16_t(pick(random) == 0 ? far(random) : near(random)); };
        cases.push_back({coordinate(), coordinate(), coordinate(), coordinate()});
    }
    for (const Case& c : cases) {
        const Drawing d = line(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(d.pixels, in_frame_only(ideal_line(c.x1, c.y1, c.x2, c.y2)))
            << "draw_line(" << c.x1 << "," << c.y1 << "," << c.x2 << "," << c.y2 << ")";
        expect_one_batch(d);
    }
}

// A run along a row (draw_hline) or column (draw_vline), and the bounds its
// frame pixels are expected between; first > last means no pixel at all.
struct RunCase {
    bool vertical;
    uint16_t fixed, a, b;
    int first, last;
};

TEST_F(LineTest, RunsGoFromTheSmallerBoundToTheLargerInsideTheFrame) {
    const RunCase cases[] = {
        {false, 7, 30, 10, 10, 30},    {false, 7, 10, 30, 10, 30},      {true, 5, 4, 4, 4, 4},
        {true, 2, 9, 3, 3, 9},         {false, 0, 0, 319, 0, 319},      {true, 319, 199, 0, 0, 199},
        {false, 0, 0, 65535, 0, 319},  {false, 199, 65535, 300, 300, 319}, {false, 200, 0, 319, 1, 0},
        {false, 5, 65535, 65535, 1, 0}, {false, 5, 320, 65535, 1, 0},   {false, 65535, 0, 65535, 1, 0},
        {true, 319, 65535, 0, 0, 199}, {true, 0, 150, 65535, 150, 199}, {true, 320, 0, 199, 1, 0},
        {true, 0, 65535, 65535, 1, 0}, {true, 65535, 65535, 0, 1, 0},   {true, 7, 200, 65535, 1, 0},
    };
    for (const RunCase& c : cases) {
        const Drawing d = record(0x77, [&] {
            if (c.vertical)
                draw_vline(c.fixed, c.a, c.b, 0x77);
            else
                draw_hline(c.fixed, c.a, c.b, 0x77);
        });
        std::vector<Pixel> expected;
        for (int i = c.first; i <= c.last; ++i) expected.push_back(c.vertical ? Pixel{c.fixed, i} : Pixel{i, c.fixed});
        EXPECT_EQ(d.pixels, expected) << (c.vertical ? "draw_vline(" : "draw_hline(") << c.fixed << "," << c.a << ","
                                      << c.b << ")";
        expect_one_batch(d);
    }
}

TEST_F(LineTest, LinesWriteOnlyTheirColourAndLeaveTheRestOfTheFrame) {
    for (uint32_t i = 0; i < 0x10000; ++i) frame()[i] = uint8_t(i % 251);
    std::vector<uint8_t> before(frame(), frame() + 0x10000);
    draw_line(3, 190, 300, 2, 0xFF);
    draw_hline(100, 0, 65535, 0xFF);
    draw_vline(200, 65535, 0, 0xFF);
    const std::vector<Pixel> diagonal = ideal_line(3, 190, 300, 2);
    for (uint32_t i = 0; i < 0x10000; ++i) {
        const Pixel p{int(i % 320), int(i / 320)};
        const bool drawn = i < FRAME_BYTES && (p.y == 100 || p.x == 200 ||
                                               std::find(diagonal.begin(), diagonal.end(), p) != diagonal.end());
        ASSERT_EQ(frame()[i], drawn ? 0xFF : before[i]) << "offset " << i;
    }
}

}  // namespace
