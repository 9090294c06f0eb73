// Circles: the outline's quadrant trace and the outside fill as the store log
// shows them, circles that touch the screen's edges, and circles that reach
// outside the frame.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <utility>

#include "drawing_log.h"
#include "machine_fixture.h"

namespace {

class CircleTest : public MachineTest {};

struct Circle {
    uint16_t x0, y0, r;
};

std::ostream& operator<<(std::ostream& os, const Circle& c) {
    return os << "centre (" << c.x0 << "," << c.y0 << ") r " << c.r;
}

Drawing outline(const Circle& c, uint8_t colour = 0x5E) {
    return record(colour, [&] { draw_circle(c.x0, c.y0, c.r, colour); });
}

Drawing outside_fill(const Circle& c, uint8_t colour = 0x5E) {
    return record(colour, [&] { fill_circle_outside(c.x0, c.y0, c.r, colour); });
}

// The four mirrored writes of each pass at offset (dx, dy).
std::vector<Pixel> mirrored(int x0, int y0, const std::vector<std::pair<int, int>>& passes) {
    std::vector<Pixel> out;
    for (const auto& [dx, dy] : passes) {
        out.push_back({x0 + dx, y0 + dy});
        out.push_back({x0 + dx, y0 - dy});
        out.push_back({x0 - dx, y0 + dy});
        out.push_back({x0 - dx, y0 - dy});
    }
    return out;
}

std::set<std::pair<int, int>> offsets_of(const std::vector<Pixel>& pixels, int x0, int y0) {
    std::set<std::pair<int, int>> s;
    for (const Pixel& p : pixels) s.insert({p.x - x0, p.y - y0});
    return s;
}

// Every pixel of the bounding square whose squared distance is at least r^2, row by row.
std::vector<Pixel> square_outside_disc(int x0, int y0, int r) {
    std::vector<Pixel> out;
    for (int y = y0 - r; y <= y0 + r; ++y)
        for (int x = x0 - r; x <= x0 + r; ++x)
            if ((x - x0) * (x - x0) + (y - y0) * (y - y0) >= r * r) out.push_back({x, y});
    return out;
}

// The same shape moved by (dx, dy), each coordinate taken as an unsigned
// 16-bit value as the operations take theirs.
std::vector<Pixel> moved(const std::vector<Pixel>& pixels, int dx, int dy) {
    std::vector<Pixel> out;
    for (const Pixel& p : pixels) out.push_back({uint16_t(p.x + dx), uint16_t(p.y + dy)});
    return out;
}

TEST_F(CircleTest, SmallOutlinesFollowTheirTraces) {
    struct Case { uint16_t r; std::vector<std::pair<int, int>> passes; size_t distinct; };
    const Case cases[] = {
        {0, {{0, 0}}, 1},
        {1, {{0, 1}, {0, 0}}, 3},
        {2, {{0, 2}, {1, 2}, {2, 1}, {2, 0}}, 12},
        {3, {{0, 3}, {1, 3}, {2, 2}, {3, 1}, {3, 0}}, 16},
        {5, {{0, 5}, {1, 5}, {2, 5}, {3, 4}, {4, 3}, {5, 2}, {5, 1}, {5, 0}}, 28},
    };
    for (const Case& c : cases) {
        const Drawing d = outline({160, 100, c.r});
        EXPECT_EQ(d.pixels, mirrored(160, 100, c.passes)) << "r " << c.r;
        EXPECT_EQ(offsets_of(d.pixels, 160, 100).size(), c.distinct) << "r " << c.r;
        expect_one_batch(d);
    }
    const std::set<std::pair<int, int>> r1 = {{0, -1}, {0, 0}, {0, 1}};
    EXPECT_EQ(offsets_of(outline({160, 100, 1}).pixels, 160, 100), r1);
    const std::set<std::pair<int, int>> r3 = {{0, 3}, {0, -3}, {1, 3},  {1, -3},  {-1, 3}, {-1, -3}, {2, 2},  {2, -2},
                                              {-2, 2}, {-2, -2}, {3, 1}, {3, -1}, {-3, 1}, {-3, -1}, {3, 0}, {-3, 0}};
    EXPECT_EQ(offsets_of(outline({160, 100, 3}).pixels, 160, 100), r3);
}

TEST_F(CircleTest, SmallOutsideFillsLeaveTheOpenDiscOut) {
    struct Case { uint16_t r; size_t writes; };
    const Case cases[] = {{0, 1}, {1, 8}, {2, 16}, {3, 24}};
    for (const Case& c : cases) {
        const Drawing d = outside_fill({40, 150, c.r});
        EXPECT_EQ(d.pixels.size(), c.writes) << "r " << c.r;
        EXPECT_EQ(d.pixels, square_outside_disc(40, 150, c.r)) << "r " << c.r;
        expect_one_batch(d);
    }
    const std::vector<Pixel> neighbours = {{39, 149}, {40, 149}, {41, 149}, {39, 150},
                                           {41, 150}, {39, 151}, {40, 151}, {41, 151}};
    EXPECT_EQ(outside_fill({40, 150, 1}).pixels, neighbours);
}

// For generated circles on the screen: the writes come as mirrored passes that
// start at (0, r), end at (r, 0), move by one step on either axis or both, and
// stay within a pixel and a half of the true circle.
TEST_F(CircleTest, GeneratedOutlinesTraceTheCircleInMirroredSteps) {
    std::mt19937 random(4099);
    for (int i = 0; i < 600; ++i) {
        const int r = int(random() % 100);
        const int x0 = r + int(random() % (320 - 2 * r)), y0 = r + int(random() % (200 - 2 * r));
        const Drawing d = outline({uint16_t(x0), uint16_t(y0), uint16_t(r)}, uint8_t(i));
        expect_one_batch(d);
        ASSERT_EQ(d.pixels.size() % 4, 0u);
        std::vector<std::pair<int, int>> passes;
        for (size_t k = 0; k < d.pixels.size(); k += 4)
            passes.push_back({d.pixels[k].x - x0, d.pixels[k].y - y0});
        ASSERT_EQ(d.pixels, mirrored(x0, y0, passes)) << "r " << r;
        ASSERT_LE(passes.size(), size_t(2 * r + 2));
        EXPECT_EQ(passes.front(), std::make_pair(0, r));
        // r = 1 ends at the centre: its trace takes no horizontal step.
        if (r != 1) {
            EXPECT_EQ(passes.back(), std::make_pair(r, 0));
        }
        for (size_t k = 0; k < passes.size(); ++k) {
            const auto [dx, dy] = passes[k];
            ASSERT_LE(std::abs(std::hypot(dx, dy) - r), 1.5) << "r " << r << " pass " << k;
            if (k == 0) continue;
            const int right = dx - passes[k - 1].first, down = passes[k - 1].second - dy;
            ASSERT_TRUE((right == 0 || right == 1) && (down == 0 || down == 1) && right + down > 0)
                << "r " << r << " pass " << k;
        }
    }
}

TEST_F(CircleTest, GeneratedOutsideFillsPaintExactlyTheSquareOutsideTheDisc) {
    std::mt19937 random(8191);
    for (int i = 0; i < 300; ++i) {
        const int r = int(random() % 100);
        const int x0 = r + int(random() % (320 - 2 * r)), y0 = r + int(random() % (200 - 2 * r));
        const Drawing d = outside_fill({uint16_t(x0), uint16_t(y0), uint16_t(r)}, uint8_t(i));
        ASSERT_EQ(d.pixels, square_outside_disc(x0, y0, r)) << Circle{uint16_t(x0), uint16_t(y0), uint16_t(r)};
        expect_one_batch(d);
    }
}

// A circle that touches the screen's edges is the same shape as one in the
// middle, edge pixels included.
TEST_F(CircleTest, EdgeTouchingCirclesAreDrawnWhole) {
    const Circle cases[] = {{99, 100, 99}, {220, 100, 99}, {160, 99, 99}, {160, 100, 99},
                            {50, 50, 50},  {269, 149, 50}, {0, 0, 0},     {319, 199, 0}};
    for (const Circle& c : cases) {
        const int dx = c.x0 - 160, dy = c.y0 - 100;
        const Drawing o = outline(c), f = outside_fill(c);
        EXPECT_EQ(o.pixels, moved(outline({160, 100, c.r}).pixels, dx, dy)) << c;
        EXPECT_EQ(f.pixels, moved(outside_fill({160, 100, c.r}).pixels, dx, dy)) << c;
        const std::set<std::pair<int, int>> written = offsets_of(o.pixels, c.x0, c.y0);
        for (const auto& extreme : {std::make_pair(0, int(c.r)), std::make_pair(0, -c.r), std::make_pair(int(c.r), 0),
                                    std::make_pair(-c.r, 0)})
            EXPECT_TRUE(written.count(extreme)) << c << " extreme " << extreme.first << "," << extreme.second;
        expect_one_batch(o);
        expect_one_batch(f);
    }
}

TEST_F(CircleTest, DrawingWritesOnlyItsColourAndTwiceIsLikeOnce) {
    struct Case { const char* name; void (*draw)(); };
    const Case cases[] = {
        {"draw_circle", [] { draw_circle(120, 90, 77, 0xFE); }},
        {"fill_circle_outside", [] { fill_circle_outside(200, 110, 60, 0xFE); }},
        {"partly outside", [] { draw_circle(300, 10, 40, 0xFE); }},
    };
    for (const Case& c : cases) {
        for (uint32_t i = 0; i < 0x10000; ++i) frame()[i] = uint8_t(i % 253);
        const std::vector<uint8_t> before(frame(), frame() + 0x10000);
        c.draw();
        const std::vector<uint8_t> once(frame(), frame() + 0x10000);
        c.draw();
        EXPECT_TRUE(std::equal(once.begin(), once.end(), frame())) << c.name;
        size_t changed = 0;
        for (uint32_t i = 0; i < 0x10000; ++i)
            if (once[i] != before[i]) {
                ASSERT_EQ(once[i], 0xFE) << c.name << " offset " << i;
                ASSERT_LT(i, FRAME_BYTES) << c.name;
                ++changed;
            }
        EXPECT_GT(changed, 0u) << c.name;
    }
}

// Partly outside: the frame's part of the whole circle, in the same order, with
// nothing wrapped: a centre at 65535 lies far to the right.
TEST_F(CircleTest, CirclesPartlyOutsideTheFrameDrawTheirFramePartInOrder) {
    const Circle cases[] = {{0, 0, 99},    {319, 199, 99}, {300, 20, 60},  {10, 190, 30},
                            {65535, 100, 50}, {160, 65500, 80}, {330, 100, 15}, {350, 100, 50}};
    for (const Circle& c : cases) {
        const Drawing d = outline(c);
        EXPECT_EQ(d.pixels, exact::circle_outline(c.x0, c.y0, c.r)) << c;
        expect_one_batch(d);
    }
    EXPECT_TRUE(outline({65535, 100, 50}).pixels.empty());
    EXPECT_TRUE(outline({160, 65500, 80}).pixels.empty());
    EXPECT_FALSE(outline({350, 100, 50}).pixels.empty());
}

// Radii no 16-bit trace could hold: whatever reaches the frame still lies on
// the circle, and the extreme point inside the frame is written.
TEST_F(CircleTest, HugeOutlinesStayOnTheirCircle) {
    const Circle cases[] = {{8351, 100, 8191}, {8352, 100, 8192}, {20160, 100, 20000}, {40160, 100, 40000}};
    for (const Circle& c : cases) {
        const Drawing d = outline(c);
        expect_one_batch(d);
        ASSERT_FALSE(d.pixels.empty()) << c;
        bool leftmost = false;
        for (const Pixel& p : d.pixels) {
            const int dx = p.x - c.x0, dy = p.y - c.y0;
            ASSERT_LE(std::abs(std::hypot(dx, dy) - c.r), 1.5) << c << " at " << p;
            leftmost = leftmost || (dx == -c.r && dy == 0);
        }
        EXPECT_TRUE(leftmost) << c;
    }
}

// The on-screen part of the square outside the disc, whichever edge the square
// crosses; with 16-bit squared distances (300, 300, 250) would paint 1,598 of
// its 12,946 pixels, and a square reaching past the left or top edge nothing.
TEST_F(CircleTest, OutsideFillsPartlyOutsideTheFrame) {
    struct Case { Circle circle; size_t pixels; };
    const Case cases[] = {
        {{300, 150, 99}, 2476},   {{310, 190, 15}, 99},     {{250, 180, 19}, 396},  {{319, 199, 99}, 2213},
        {{10, 100, 20}, 251},     {{300, 300, 250}, 12946}, {{5, 100, 6}, 47},      {{100, 3, 4}, 27},
        {{0, 0, 1}, 3},           {{10, 300, 5}, 0},        {{400, 100, 50}, 0},    {{0, 0, 65535}, 0},
        {{1, 1, 65535}, 0},       {{65535, 65535, 100}, 0}, {{40000, 40000, 39900}, 22000},
        {{65535, 65535, 65535}, 64000}, {{160, 65435, 100}, 0}, {{65435, 100, 100}, 0},
    };
    for (const Case& c : cases) {
        const Circle& k = c.circle;
        const Drawing d = outside_fill(k);
        expect_one_batch(d);
        EXPECT_EQ(d.pixels, exact::circle_outside(k.x0, k.y0, k.r)) << k;
        EXPECT_EQ(d.pixels.size(), c.pixels) << k;
    }
}

// Generated circles that reach past the frame's edge by a little or a lot, or
// lie wholly off it: each draws exactly the on-screen part of its whole shape.
TEST_F(CircleTest, GeneratedPartlyVisibleCirclesDrawExactlyTheirOnScreenPart) {
    std::mt19937 random(65521);
    const auto coordinate = [&](int extent) -> uint16_t {
        const unsigned pick = random() % 10;
        if (pick < 5) return uint16_t(random() % extent);          // on the screen's span
        if (pick < 8) return uint16_t(extent + random() % 200);    // past the far edge
        if (pick < 9) return uint16_t(65535 - random() % 400);     // far to the right or below
        return uint16_t(random());
    };
    const auto radius = [&]() -> uint16_t {
        const unsigned pick = random() % 10;
        if (pick < 6) return uint16_t(random() % 120);
        if (pick < 9) return uint16_t(random() % 700);
        return uint16_t(random());
    };
    int drawn = 0, generated = 0;
    while (generated < 500) {
        const Circle c{coordinate(320), coordinate(200), radius()};
        if (c.r <= c.x0 && c.x0 + c.r <= 319 && c.r <= c.y0 && c.y0 + c.r <= 199) continue;  // wholly inside
        ++generated;
        const Drawing o = outline(c, uint8_t(generated)), f = outside_fill(c, uint8_t(generated));
        ASSERT_EQ(o.pixels, exact::circle_outline(c.x0, c.y0, c.r)) << c;
        ASSERT_EQ(f.pixels, exact::circle_outside(c.x0, c.y0, c.r)) << c;
        expect_one_batch(o);
        expect_one_batch(f);
        drawn += !o.pixels.empty() && !f.pixels.empty();
    }
    EXPECT_GT(drawn, 100) << "too few generated circles reach the screen to show anything";
}

TEST_F(CircleTest, FarOutsideArgumentsEndAndWriteOnlyFramePixels) {
    const Circle cases[] = {{65535, 65535, 65535}, {160, 100, 65535}, {0, 0, 65535}, {32768, 32768, 32768},
                            {65535, 0, 1},         {0, 65535, 300},   {1000, 1000, 999}};
    for (const Circle& c : cases) {
        const Drawing o = outline(c), f = outside_fill(c);
        expect_one_batch(o);
        expect_one_batch(f);
    }
}

}  // namespace
