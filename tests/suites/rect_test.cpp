// Rectangles: the order and number of writes of the outline and the fill,
// corners in any order, and rectangles that reach outside the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <set>
#include <utility>

#include "drawing_log.h"
#include "machine_fixture.h"

namespace {

// Compares the pixel writes that draw_rect and fill_rect make with sequences worked out separately
// from the same corners. The helpers outline and filled run the real calls through record, while
// outline_order and fill_order_in_frame build the expected lists from the sorted span. Fixed cases
// pin exact writes and counts, and generated ones compare whole sequences. Some tests also look at
// the frame's bytes, to catch what a list of writes would not show.
class RectTest : public MachineTest {};

// The fields are int although the drawing calls take 16-bit values: a loop running up to and
// including 65535 can then step past it and end, where a uint16_t would wrap to 0.
struct Corners {
    int x1, y1, x2, y2;
};

struct Span {
    int left, top, right, bottom;
};

// Sorts each axis on its own, so {13, 20, 10, 22} gives left 10, top 20, right 13, bottom 22. Both
// edges are inclusive.
Span span_of(const Corners& c) {
    return {std::min(c.x1, c.x2), std::min(c.y1, c.y2), std::max(c.x1, c.x2), std::max(c.y1, c.y2)};
}

// Top and bottom edges column by column, then left and right edges row by row.
std::vector<Pixel> outline_order(const Corners& c) {
    const Span s = span_of(c);
    std::vector<Pixel> out;
    for (int x = s.left; x <= s.right; ++x) {
        out.push_back({x, s.top});
        out.push_back({x, s.bottom});
    }
    // The rows include top and bottom again, so the corners come up a second time. A rectangle w
    // wide and h high gives 2w + 2h entries, not cut to the frame.
    for (int y = s.top; y <= s.bottom; ++y) {
        out.push_back({s.left, y});
        out.push_back({s.right, y});
    }
    return out;
}

// Row by row, each row left to right; only the part inside the frame.
std::vector<Pixel> fill_order_in_frame(const Corners& c) {
    const Span s = span_of(c);
    std::vector<Pixel> out;
    // Only the far edges need cutting, since coordinates are never negative. A rectangle starting
    // beyond the frame, such as left = 330, gives an empty list because the loop never runs.
    for (int y = s.top; y <= std::min(s.bottom, SCREEN_HEIGHT - 1); ++y)
        for (int x = s.left; x <= std::min(s.right, SCREEN_WIDTH - 1); ++x) out.push_back({x, y});
    return out;
}

Drawing outline(const Corners& c, uint8_t colour = 0x2A) {
    return record(colour, [&] { draw_rect(uint16_t(c.x1), uint16_t(c.y1), uint16_t(c.x2), uint16_t(c.y2), colour); });
}

Drawing filled(const Corners& c, uint8_t colour = 0x2A) {
    return record(colour, [&] { fill_rect(uint16_t(c.x1), uint16_t(c.y1), uint16_t(c.x2), uint16_t(c.y2), colour); });
}

// Lets a failed check name the rectangle it was working on.
std::ostream& operator<<(std::ostream& os, const Corners& c) {
    return os << "(" << c.x1 << "," << c.y1 << ")-(" << c.x2 << "," << c.y2 << ")";
}

TEST_F(RectTest, OutlineOfFourByThreeIsFourteenWritesOnItsTenBorderPixels) {
    // The background differs from the drawing colour, so a stray or missing write shows in the
    // scan of the frame below.
    std::memset(frame(), 0x33, FRAME_BYTES);
    const Drawing d = outline({10, 20, 13, 22}, 0x2A);
    const std::vector<Pixel> expected = {
        {10, 20}, {10, 22}, {11, 20}, {11, 22}, {12, 20}, {12, 22}, {13, 20},
        {13, 22}, {10, 20}, {13, 20}, {10, 21}, {13, 21}, {10, 22}, {13, 22},
    };
    EXPECT_EQ(d.pixels, expected);
    expect_one_batch(d);
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x) {
            // Row 21 is the only inner row, so just its end columns count: 4 + 2 + 4 = 10 border
            // pixels.
            const bool border = x >= 10 && x <= 13 && y >= 20 && y <= 22 && (y != 21 || x == 10 || x == 13);
            ASSERT_EQ(frame()[y * 320 + x], border ? 0x2A : 0x33) << Pixel{x, y};
        }
}

TEST_F(RectTest, CornersInAnyOrderGiveTheSameWrites) {
    // The four ways to name one rectangle by two opposite corners.
    const Corners orders[] = {{10, 20, 13, 22}, {13, 22, 10, 20}, {10, 22, 13, 20}, {13, 20, 10, 22}};
    const Drawing first_outline = outline(orders[0]), first_fill = filled(orders[0]);
    for (const Corners& c : orders) {
        EXPECT_EQ(outline(c).pixels, first_outline.pixels) << c;
        EXPECT_EQ(filled(c).pixels, first_fill.pixels) << c;
    }
    EXPECT_EQ(first_fill.pixels.size(), 12u);
}

TEST_F(RectTest, WriteCountsAndDistinctPixels) {
    // Writes are 2w + 2h even when edges coincide: the 29 x 1 line takes 58 + 2 = 60 writes on 29
    // pixels. The full frame takes 640 + 400 = 1040, less 4 repeated corners for 1036 pixels.
    struct Case { Corners corners; size_t outline_writes, outline_pixels, fill_writes; };
    const Case cases[] = {
        {{5, 5, 5, 5}, 4, 1, 1},
        {{0, 0, 319, 199}, 1040, 1036, 64000},
        {{7, 3, 7, 9}, 16, 7, 7},
        {{2, 8, 30, 8}, 60, 29, 29},
    };
    for (const Case& c : cases) {
        const Drawing o = outline(c.corners);
        EXPECT_EQ(o.pixels.size(), c.outline_writes) << c.corners;
        const std::set<std::pair<int, int>> distinct = [&] {
            std::set<std::pair<int, int>> s;
            for (const Pixel& p : o.pixels) s.insert({p.x, p.y});
            return s;
        }();
        EXPECT_EQ(distinct.size(), c.outline_pixels) << c.corners;
        EXPECT_EQ(filled(c.corners).pixels.size(), c.fill_writes) << c.corners;
        expect_one_batch(o);
    }
}

TEST_F(RectTest, FullScreenFillWritesEveryByteInFrameOrderLikeAClear) {
    // The pattern covers the whole 64 KB window, so the bytes past the visible frame can be
    // checked too.
    for (uint32_t i = 0; i < 0x10000; ++i) frame()[i] = uint8_t(i * 13);
    const Drawing d = filled({319, 199, 0, 0}, 0xC4);
    ASSERT_EQ(d.pixels.size(), FRAME_BYTES);
    for (uint32_t i = 0; i < FRAME_BYTES; ++i) ASSERT_EQ(d.pixels[i], (Pixel{int(i % 320), int(i / 320)})) << i;
    expect_one_batch(d);
    // Taken before clear_screen runs, so the fill's result can be compared with the clear's over
    // the full window.
    const std::vector<uint8_t> after_fill(frame(), frame() + 0x10000);
    clear_screen(0xC4);
    EXPECT_TRUE(std::equal(after_fill.begin(), after_fill.end(), frame()));
    for (uint32_t i = FRAME_BYTES; i < 0x10000; ++i) ASSERT_EQ(frame()[i], uint8_t(i * 13)) << "offset " << i;
}

TEST_F(RectTest, GeneratedRectanglesFollowTheOutlineAndFillOrders) {
    std::mt19937 random(777);
    // Both ranges stay inside the frame, so outline_order can be compared without cutting.
    std::uniform_int_distribution<int> column(0, 319), row(0, 199);
    for (int i = 0; i < 1500; ++i) {
        const Corners c{column(random), row(random), column(random), row(random)};
        // The colour wraps at 256, so the 1500 rounds go through every colour value, 0 included.
        const Drawing o = outline(c, uint8_t(i)), f = filled(c, uint8_t(i));
        ASSERT_EQ(o.pixels, outline_order(c)) << c;
        ASSERT_EQ(f.pixels, fill_order_in_frame(c)) << c;
        expect_one_batch(o);
        expect_one_batch(f);
    }
}

TEST_F(RectTest, OutsideTheFrameOnlyTheFramesPartIsWrittenInTheSameOrder) {
    const Corners cases[] = {
        {0, 0, 65535, 65535},     {65535, 65535, 0, 0},   {65535, 65535, 65535, 65535}, {300, 190, 400, 250},
        {330, 0, 400, 10},        {0, 210, 319, 65535},   {0, 0, 319, 65535},           {65535, 0, 319, 199},
        {100, 100, 65535, 65535}, {320, 200, 320, 200},   {0, 199, 65535, 199},
    };
    for (const Corners& c : cases) {
        const Drawing o = outline(c), f = filled(c);
        // Edges beyond the frame drop out without moving the others: (0,0)-(65535,65535) keeps 320
        // top and 200 left writes, with (0,0) in both.
        EXPECT_EQ(o.pixels, in_frame_only(outline_order(c))) << c;
        EXPECT_EQ(f.pixels, fill_order_in_frame(c)) << c;
        expect_one_batch(o);
        expect_one_batch(f);
    }
}

}  // namespace
