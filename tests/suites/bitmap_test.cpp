// Bitmaps on every target: each drawing call against an exact model, cut by
// clip rectangles at every edge; blits at every overlap and clip case;
// sprites, mirrored and not; the frame calls and the same calls on the screen
// bitmap giving the same frame.
#include <sstream>
#include <string>
#include <vector>

#include "bitmap_model.h"
#include "gfx13/bitmap.h"
#include "gfx13/gfx13.h"
#include "machine_fixture.h"

namespace {

using model::Picture;

// Each value picks a call in draw_on_frame and in both draw overloads. None of the three switches
// has a default, so a kind added here without its cases draws nothing, and a shape missing on both
// the bitmap and the model side would still compare equal.
enum class Kind { pixel, line, hline, vline, rect, fill_rect, circle, fill_circle, fill_outside };

// What a to d mean depends on the kind. Lines and rectangles take x1, y1, x2, y2; an hline takes
// its row first, then x1 and x2; a vline its column, then y1 and y2; circles a centre and a
// radius; a pixel x and y. The default for d lets the three-number shapes leave it out.
struct Shape {
    const char* name;
    Kind kind;
    int a, b, c, d = 0;
};

// Must differ from the 5 that the frame comparisons clear to, or a drawn pixel would look the same
// as an untouched one.
constexpr uint8_t kInk = 0x2A;

// A case's name from its parts.
template <class... Parts>
std::string says(const Parts&... parts) {
    // The fold streams the parts from left to right. A uint8_t would come out as a character, so
    // callers convert colours to int first.
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
}

// Coordinates go through as signed ints, so negative and far outside values reach the bitmap calls
// unchanged. The overload taking a Picture draws the same shape into the model, and a test calls
// both with the same arguments.
void draw(bitmap* bm, const Shape& s, uint8_t colour) {
    switch (s.kind) {
    case Kind::pixel: bitmap_put_pixel(bm, s.a, s.b, colour); break;
    case Kind::line: bitmap_draw_line(bm, s.a, s.b, s.c, s.d, colour); break;
    case Kind::hline: bitmap_draw_hline(bm, s.a, s.b, s.c, colour); break;
    case Kind::vline: bitmap_draw_vline(bm, s.a, s.b, s.c, colour); break;
    case Kind::rect: bitmap_draw_rect(bm, s.a, s.b, s.c, s.d, colour); break;
    case Kind::fill_rect: bitmap_fill_rect(bm, s.a, s.b, s.c, s.d, colour); break;
    case Kind::circle: bitmap_draw_circle(bm, s.a, s.b, s.c, colour); break;
    case Kind::fill_circle: bitmap_fill_circle(bm, s.a, s.b, s.c, colour); break;
    case Kind::fill_outside: bitmap_fill_circle_outside(bm, s.a, s.b, s.c, colour); break;
    }
}

// The frame call of the same name; Kind::fill_circle has none.
void draw_on_frame(const Shape& s, uint8_t colour) {
    // The frame calls take unsigned 16-bit coordinates, so a negative value wraps: -1 would become
    // 65535. Shapes passed here therefore have to lie inside the frame, as those in kFrameShapes
    // do.
    const auto u = [](int v) { return uint16_t(v); };
    switch (s.kind) {
    case Kind::pixel: put_pixel(u(s.a), u(s.b), colour); break;
    case Kind::line: draw_line(u(s.a), u(s.b), u(s.c), u(s.d), colour); break;
    case Kind::hline: draw_hline(u(s.a), u(s.b), u(s.c), colour); break;
    case Kind::vline: draw_vline(u(s.a), u(s.b), u(s.c), colour); break;
    case Kind::rect: draw_rect(u(s.a), u(s.b), u(s.c), u(s.d), colour); break;
    case Kind::fill_rect: fill_rect(u(s.a), u(s.b), u(s.c), u(s.d), colour); break;
    case Kind::circle: draw_circle(u(s.a), u(s.b), u(s.c), colour); break;
    // Nothing is drawn, so a fill_circle in kFrameShapes would compare an empty frame with the
    // bitmap's disc and fail.
    case Kind::fill_circle: break;
    case Kind::fill_outside: fill_circle_outside(u(s.a), u(s.b), u(s.c), colour); break;
    }
}

// The model: the exact shapes, moved onto the model's screen and back.
void draw(Picture& p, const Shape& s, uint8_t colour) {
    // The exact shapes are computed in coordinates moved by k, so every position handed to them
    // gets k added while a radius does not. The two kinds that go straight to put, pixel and
    // fill_circle, use plain bitmap coordinates.
    const int k = model::kShift;
    switch (s.kind) {
    case Kind::pixel: p.put(s.a, s.b, colour); break;
    case Kind::line: p.put_all(exact::line(s.a + k, s.b + k, s.c + k, s.d + k), colour); break;
    // The row comes first in the shape but second in a point, so a serves as both y values and b
    // and c are the x values.
    case Kind::hline: p.put_all(exact::line(s.b + k, s.a + k, s.c + k, s.a + k), colour); break;
    case Kind::vline: p.put_all(exact::line(s.a + k, s.b + k, s.a + k, s.c + k), colour); break;
    case Kind::rect: p.put_all(exact::rectangle(s.a + k, s.b + k, s.c + k, s.d + k, false), colour); break;
    case Kind::fill_rect: p.put_all(exact::rectangle(s.a + k, s.b + k, s.c + k, s.d + k, true), colour); break;
    case Kind::circle: p.put_all(exact::circle_outline(s.a + k, s.b + k, s.c), colour); break;
    case Kind::fill_outside: p.put_all(exact::circle_outside(s.a + k, s.b + k, s.c), colour); break;
    case Kind::fill_circle:
        // A disc is every point whose squared distance from the centre is at most the squared
        // radius. With radius 10 the offset (6, 8) gives 36 + 64 = 100 and belongs to it, while
        // (7, 8) gives 113 and does not. Radius 0 leaves the centre alone, and a negative radius
        // would run neither loop.
        for (int y = s.b - s.c; y <= s.b + s.c; ++y)
            for (int x = s.a - s.c; x <= s.a + s.c; ++x)
                if ((x - s.a) * (x - s.a) + (y - s.b) * (y - s.b) <= s.c * s.c) p.put(x, y, colour);
        break;
    }
}

// Shapes on a 48 x 32 bitmap crossing each edge of the bitmap and of the
// clip rectangles below, in every octant, and some far outside.
const Shape kShapes[] = {
    {"pixel inside", Kind::pixel, 20, 15, 0, 0},
    {"pixel on the clip's corner", Kind::pixel, 6, 5, 0, 0},
    {"pixel left of the bitmap", Kind::pixel, -1, 10, 0, 0},
    {"pixel below the bitmap", Kind::pixel, 10, 32, 0, 0},
    {"line across, shallow", Kind::line, -8, -6, 55, 40},
    {"line across, steep", Kind::line, 2, 45, 30, -12},
    {"line right to left", Kind::line, 60, 3, -9, 20},
    {"line bottom to top", Kind::line, 40, 35, 35, -4},
    {"line diagonal", Kind::line, -5, -5, 40, 40},
    {"line a point", Kind::line, 6, 25, 6, 25},
    {"line from far away", Kind::line, -100000, -70000, 100000, 70000},
    {"line steep from far away", Kind::line, 24 - 3000, -90000, 24 + 3000, 90000},
    {"hline through the clip's top", Kind::hline, 5, -10, 60},
    {"hline reversed", Kind::hline, 25, 44, 3},
    {"hline above", Kind::hline, -1, 0, 47},
    {"vline through the clip's right", Kind::vline, 40, -5, 40},
    {"vline reversed", Kind::vline, 6, 30, 2},
    {"rect around everything", Kind::rect, -3, -3, 50, 35},
    {"rect across the clip", Kind::rect, 44, 28, 3, 2},
    {"rect inside", Kind::rect, 10, 10, 30, 20},
    {"rect a line", Kind::rect, 8, 12, 38, 12},
    {"fill_rect across", Kind::fill_rect, -4, 20, 30, 50},
    {"fill_rect whole rows", Kind::fill_rect, -10, 8, 70, 11},
    {"fill_rect far outside", Kind::fill_rect, -1000000, -1000000, 1000000, 1000000},
    {"circle on the clip's left edge", Kind::circle, 6, 15, 8},
    {"circle on the right edge", Kind::circle, 40, 15, 9},
    {"circle on the top edge", Kind::circle, 24, 5, 7},
    {"circle on the bottom edge", Kind::circle, 24, 25, 6},
    {"circle around the bitmap", Kind::circle, 24, 16, 30},
    {"circle of radius 0", Kind::circle, 12, 12, 0},
    {"circle of negative radius", Kind::circle, 12, 12, -3},
    {"fill_circle on the left edge", Kind::fill_circle, 3, 16, 10},
    {"fill_circle on the bottom right", Kind::fill_circle, 42, 28, 9},
    {"fill_circle of radius 0", Kind::fill_circle, 30, 8, 0},
    {"fill_outside on the top edge", Kind::fill_outside, 24, 4, 9},
    {"fill_outside on the right edge", Kind::fill_outside, 44, 16, 12},
};

// Two opposite corners, both inclusive, as they are handed to bitmap_set_clip. They may be
// reversed or lie outside the bitmap.
struct ClipCase {
    const char* name;
    int x1, y1, x2, y2;
};

// The numbers are chosen for the 48 x 32 bitmap, but tests with smaller bitmaps use them too.
// There the larger rectangles are cut: on 30 x 20 pixels the inner rectangle runs from (6, 5) to
// the bottom right corner (29, 19).
const ClipCase kClips[] = {
    {"whole bitmap", 0, 0, 47, 31},
    {"inner rectangle", 6, 5, 40, 25},
    {"corners given reversed", 40, 25, 6, 5},
    {"one pixel", 20, 15, 20, 15},
    {"top row", -5, -5, 100, 0},
    {"left column", 0, 0, 0, 31},
    {"wholly outside", -10, -10, -5, -5},
};

class BitmapTest : public MachineTest {
protected:
    // The clip rectangle is state kept in the screen bitmap, which the tests share rather than
    // create. Opening it to the whole screen here keeps a test from depending on what an earlier
    // one left there. The corners are inclusive, hence the - 1.
    void SetUp() override {
        MachineTest::SetUp();
        set_mode13();
        bitmap* s = screen_bitmap();
        bitmap_set_clip(s, 0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1);
    }

    // Reads the whole bitmap back and compares every pixel, including those outside the clip
    // rectangle, so a store that should have been cut is found as well as one that is missing. The
    // loops run over want's size, which must be the bitmap's own.
    static void expect_same(const Picture& want, const bitmap* b, const std::string& what) {
        const Picture got = model::read(b);
        int wrong = 0;
        std::string first;
        // The increment sits behind the comparison, so wrong counts each differing pixel, and only
        // the first one in row order writes its text. A case thus reports one failure instead of
        // one per pixel.
        for (int y = 0; y < want.height; ++y)
            for (int x = 0; x < want.width; ++x)
                if (got.at(x, y) != want.at(x, y) && wrong++ == 0)
                    first = says("(", x, ",", y, ") is ", int(got.at(x, y)), ", not ", int(want.at(x, y)));
        EXPECT_EQ(wrong, 0) << what << ": first " << first;
    }

    // Returns a copy, so a frame saved this way keeps its pixels while the next drawing overwrites
    // the screen.
    static std::vector<uint8_t> frame_copy() { return {frame(), frame() + FRAME_BYTES}; }
};

TEST_F(BitmapTest, EveryShapeIsItsExactShapeCutByEveryClipRectangle) {
    bitmap* b = create_bitmap(48, 32);
    ASSERT_NE(b, nullptr);
    for (const ClipCase& clip : kClips)
        for (const Shape& shape : kShapes) {
            // The pattern is written afresh for each pair, so pixels of the previous shape cannot
            // hide a missing store, and a stray store shows against the pattern around it.
            Picture want = model::patterned(48, 32);
            model::write(b, want);
            bitmap_set_clip(b, clip.x1, clip.y1, clip.x2, clip.y2);
            // The model takes the rectangle the bitmap ended up with, not the one in the table,
            // which may be reversed or too large. This test therefore relies on bitmap_set_clip;
            // its results are checked on their own in TheClipRectangleIsCutToTheBitmap.
            want.clip = {b->clip_left, b->clip_top, b->clip_right, b->clip_bottom};
            draw(b, shape, kInk);
            draw(want, shape, kInk);
            expect_same(want, b, says(shape.name, ", clip ", clip.name));
        }
    destroy_bitmap(b);
}

TEST_F(BitmapTest, TheClipRectangleIsCutToTheBitmap) {
    bitmap* b = create_bitmap(10, 6);
    ASSERT_NE(b, nullptr);
    // The corners passed in, and the four inclusive edges the bitmap must hold afterwards.
    struct Case {
        ClipCase given;
        int left, top, right, bottom;
    };
    // On 10 x 6 pixels the last column is 9 and the last row 5, so a rectangle past every edge
    // becomes 0, 0, 9, 5. One that starts at column 11 shares no pixel with the bitmap and becomes
    // 0, 0, -1, -1, where right is less than left: that is the form of an empty clip rectangle.
    for (const Case& c : {Case{{"inside", 2, 1, 5, 4}, 2, 1, 5, 4}, Case{{"reversed", 5, 4, 2, 1}, 2, 1, 5, 4},
                          Case{{"past every edge", -3, -2, 30, 20}, 0, 0, 9, 5},
                          Case{{"outside", 11, 0, 20, 3}, 0, 0, -1, -1}}) {
        bitmap_set_clip(b, c.given.x1, c.given.y1, c.given.x2, c.given.y2);
        // The parentheses around each vector keep the commas inside its braces from being taken as
        // separators of the macro's arguments.
        EXPECT_EQ((std::vector<int>{b->clip_left, b->clip_top, b->clip_right, b->clip_bottom}),
                  (std::vector<int>{c.left, c.top, c.right, c.bottom}))
            << c.given.name;
    }
    destroy_bitmap(b);
}

// A clip rectangle written into the structure by hand, past the bitmap's
// edges, still stores nothing outside the pixels.
TEST_F(BitmapTest, AClipRectangleSetByHandIsCutToTheBitmap) {
    bitmap* b = create_bitmap(12, 8);
    ASSERT_NE(b, nullptr);
    bitmap* guard = create_bitmap(12, 8);  // allocated after it, so that a stray store could land here
    ASSERT_NE(guard, nullptr);
    bitmap_clear(guard, 0x99);
    // Writing the fields directly goes round bitmap_set_clip, so each drawing call below has to
    // cut to the bitmap's edges by itself.
    b->clip_left = -100;
    b->clip_top = -100;
    b->clip_right = 100;
    b->clip_bottom = 100;
    bitmap_clear(b, 5);
    bitmap_fill_rect(b, -50, -50, 50, 50, 6);
    bitmap_draw_line(b, -50, 3, 50, 3, 7);
    // The fill covers all 12 x 8 pixels, so nothing of the clear's 5 may remain, and the line then
    // replaces the whole of row 3 with 7.
    model::Picture want(12, 8, 6);
    for (int x = 0; x < 12; ++x) want.put(x, 3, 7);
    expect_same(want, b, "the bitmap");
    expect_same(model::Picture(12, 8, 0x99), guard, "the bitmap after it");
    destroy_bitmap(guard);
    destroy_bitmap(b);
}

TEST_F(BitmapTest, ClearFillsTheClipRectangleOnly) {
    bitmap* b = create_bitmap(30, 20);
    ASSERT_NE(b, nullptr);
    for (const ClipCase& clip : kClips) {
        Picture want = model::patterned(30, 20);
        model::write(b, want);
        bitmap_set_clip(b, clip.x1, clip.y1, clip.x2, clip.y2);
        want.clip = {b->clip_left, b->clip_top, b->clip_right, b->clip_bottom};
        // The model is offered every pixel and its own clip rectangle drops those outside, so with
        // an empty rectangle the pattern must survive untouched.
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 30; ++x) want.put(x, y, 0x77);
        bitmap_clear(b, 0x77);
        expect_same(want, b, clip.name);
    }
    destroy_bitmap(b);
}

TEST_F(BitmapTest, GetPixelReadsTheWholeBitmapAndZeroOutsideIt) {
    bitmap* b = create_bitmap(5, 4);
    ASSERT_NE(b, nullptr);
    bitmap_clear(b, 9);
    // Set after the clear, which would otherwise fill just the pixel (1, 1) and leave no 9 at (4,
    // 3) to read.
    bitmap_set_clip(b, 1, 1, 1, 1);
    EXPECT_EQ(bitmap_get_pixel(b, 4, 3), 9) << "outside the clip rectangle, inside the bitmap";
    // One step past each edge, then far away on both axes. Every pixel of the bitmap holds 9, so a
    // 0 cannot have come from inside it.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{-1, 0}, {5, 0}, {0, -1}, {0, 4}, {-100000, 100000}})
        EXPECT_EQ(bitmap_get_pixel(b, x, y), 0) << x << "," << y;
    destroy_bitmap(b);
}

TEST_F(BitmapTest, CreateRefusesSizesItCannotHoldAndDestroyIgnoresNullAndTheScreen) {
    // In the last pair the product is 2 to the power 60, which wraps to 0 in 32 bits. A size check
    // made on the wrapped product would take it for a tiny bitmap.
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{0, 5}, {5, 0}, {-1, 5}, {5, -7}, {1 << 30, 1 << 30}})
        EXPECT_EQ(create_bitmap(w, h), nullptr) << w << " x " << h;
    if (!GFX13_PROTECTED_MODE) {
        // 257 x 256 is 65792 bytes, 256 more than the 65536 a real-mode segment can address.
        EXPECT_EQ(create_bitmap(257, 256), nullptr) << "past one segment";
        bitmap* largest = create_bitmap(256, 256);
        ASSERT_NE(largest, nullptr) << "one whole segment";
        bitmap_clear(largest, 3);
        // The last pixel lies at offset 255 * 256 + 255 = 65535, the highest a 16-bit offset can
        // hold. Reading (0, 0) afterwards shows that the store did not wrap round to the start.
        bitmap_put_pixel(largest, 255, 255, 4);
        EXPECT_EQ(bitmap_get_pixel(largest, 255, 255), 4);
        EXPECT_EQ(bitmap_get_pixel(largest, 0, 0), 3);
        destroy_bitmap(largest);
    }
    // Neither call may release anything. The screen bitmap has to keep its size, since later tests
    // go on drawing through it.
    destroy_bitmap(nullptr);
    destroy_bitmap(screen_bitmap());
    EXPECT_EQ(screen_bitmap()->width, SCREEN_WIDTH);
    EXPECT_EQ(screen_bitmap()->height, SCREEN_HEIGHT);
    // DOS memory runs out: null, and what is given back is handed out again.
    if (!GFX13_PROTECTED_MODE) {
        // Keeps each bitmap obtained, so that memory really fills up and everything can be given
        // back. Twenty of them would need 1280000 bytes, about twice the 640 KB of conventional
        // memory, so the loop must meet a null before its end.
        std::vector<bitmap*> held;
        for (int i = 0; i < 20; ++i) {
            bitmap* b = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
            if (b == nullptr) break;
            held.push_back(b);
        }
        EXPECT_GT(held.size(), 0u);
        EXPECT_LT(held.size(), 20u) << "conventional memory holds fewer than 20 blocks of 64000 bytes";
        EXPECT_EQ(create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT), nullptr) << "no memory left";
        // Needed before the rounds below, which on the real-mode targets would find no memory
        // left.
        for (bitmap* b : held) destroy_bitmap(b);
    }
    // Freed memory is handed out again: no block is kept.
    for (int i = 0; i < 50; ++i) {
        // Each round takes 62500 bytes, 3125000 over all fifty. That is more than real mode's
        // whole megabyte, so there the rounds can succeed only if destroy_bitmap gives each block
        // back.
        bitmap* b = create_bitmap(250, 250);
        ASSERT_NE(b, nullptr) << "round " << i;
        destroy_bitmap(b);
    }
}

// Shapes inside the frame: the frame call and the bitmap call on the screen
// bitmap store the same frame.
const Shape kFrameShapes[] = {
    {"pixel", Kind::pixel, 319, 199, 0, 0},
    {"line shallow", Kind::line, 3, 7, 316, 150},
    {"line steep", Kind::line, 300, 2, 280, 197},
    {"line reversed", Kind::line, 250, 190, 10, 20},
    {"hline", Kind::hline, 100, 319, 0},
    {"vline", Kind::vline, 0, 199, 0},
    {"rect", Kind::rect, 310, 190, 4, 9},
    {"fill_rect", Kind::fill_rect, 17, 33, 290, 180},
    {"fill_rect whole", Kind::fill_rect, 0, 0, 319, 199},
    {"circle", Kind::circle, 160, 100, 99},
    {"circle small", Kind::circle, 20, 20, 3},
    {"fill_outside", Kind::fill_outside, 200, 80, 60},
};

TEST_F(BitmapTest, TheScreenBitmapStoresWhatTheFrameCallsStore) {
    for (const Shape& s : kFrameShapes) {
        clear_screen(5);
        draw_on_frame(s, kInk);
        const std::vector<uint8_t> by_frame_call = frame_copy();
        clear_screen(5);
        draw(screen_bitmap(), s, kInk);
        EXPECT_EQ(frame_copy(), by_frame_call) << s.name << " on the screen bitmap";

        // Drawn into a back buffer and blitted whole, the same frame again.
        bitmap* back = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
        ASSERT_NE(back, nullptr);
        bitmap_clear(back, 5);
        draw(back, s, kInk);
        // Clears to a colour other than the 5 of the back buffer, so the blit has to bring the
        // background across as well as the shape. Without this the frame left by the previous
        // drawing would already match.
        clear_screen(0);
        blit(back, screen_bitmap(), 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
        EXPECT_EQ(frame_copy(), by_frame_call) << s.name << " through a back buffer";
        destroy_bitmap(back);
    }
}

// Traced, every access takes the checked path (on pm32 the checked batch,
// byte by byte on the real-mode targets): the same frame, and the runs of a
// back buffer's blit, a clear and an overlapping move stored where they go.
TEST_F(BitmapTest, TracedTheScreenBitmapStoresTheSameFrame) {
    // Runs twice and must start from the same state both times. It clears the back buffer itself
    // and restores the screen's clip rectangle at its end, while the caller clears the screen
    // before each run.
    const auto scene = [](bitmap* back) {
        bitmap* s = screen_bitmap();
        bitmap_clear(back, 3);
        for (const Shape& shape : kFrameShapes) draw(back, shape, kInk);
        blit(back, s, 0, 0, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
        // From here on the stores are confined to this rectangle, so the checked path is also
        // taken by runs that have been cut.
        bitmap_set_clip(s, 7, 9, 300, 190);
        bitmap_clear(s, 77);
        blit(back, s, 10, 10, 40, 30, 200, 100);
        // Two overlapping moves in opposite directions, right 3 and down 1, then left 2 and up 2.
        // A copy made in one fixed order would overwrite source pixels before reading them in one
        // of the two.
        blit(s, s, 40, 30, 43, 31, 200, 100);
        blit(s, s, 40, 30, 38, 28, 200, 100);
        // One more than kInk, so these shapes stand out from those that came over from the back
        // buffer. Many of them reach past the screen's edges.
        for (const Shape& shape : kShapes) draw(s, shape, uint8_t(kInk + 1));
        // Without this the second run's full blit would be cut to the smaller rectangle, and the
        // two frames would differ for that reason alone.
        bitmap_set_clip(s, 0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1);
    };
    bitmap* back = create_bitmap(SCREEN_WIDTH, SCREEN_HEIGHT);
    ASSERT_NE(back, nullptr);
    clear_screen(0);
    scene(back);
    const std::vector<uint8_t> untraced = frame_copy();
    clear_screen(0);
    m().set_tracing(true);
    scene(back);
    m().set_tracing(false);
    EXPECT_EQ(frame_copy(), untraced);
    // Guards the comparison above: had tracing recorded nothing, two plain runs would have been
    // compared with each other.
    EXPECT_FALSE(window_stores().empty()) << "traced stores reach the frame";
    destroy_bitmap(back);
}

TEST_F(BitmapTest, TextIsTheFramesTextCutByTheClipRectangle) {
    // Seven characters, among them a space and one above 127. The hex escape ends at the tilde
    // because that is not a hex digit. At 8 pixels each the text is 56 wide, more than the 40 of
    // the bitmap below.
    const std::string text = "Ab\x82~ gW";
    clear_screen(0);
    draw_text(16, 16, text.c_str(), 1);
    const std::vector<uint8_t> glyphs = frame_copy();
    // The frame's text, drawn in colour 1 on 0, serves as a mask of the glyphs' set pixels.
    // Positions off the screen count as not set, so the vector is never read out of range.
    const auto glyph_at = [&](int x, int y) {
        return x >= 0 && x < SCREEN_WIDTH && y >= 0 && y < SCREEN_HEIGHT && glyphs[size_t(y) * SCREEN_WIDTH + x] == 1;
    };
    bitmap* b = create_bitmap(40, 24);
    ASSERT_NE(b, nullptr);
    struct Case {
        int x, y;
    };
    for (const ClipCase& clip : kClips)
        for (const Case c : {Case{3, 4}, Case{-5, -3}, Case{-20, 20}, Case{30, 10}, Case{1000, 5}})
            for (const bool opaque : {false, true}) {
                Picture want = model::patterned(40, 24);
                model::write(b, want);
                bitmap_set_clip(b, clip.x1, clip.y1, clip.x2, clip.y2);
                want.clip = {b->clip_left, b->clip_top, b->clip_right, b->clip_bottom};
                for (int y = c.y; y < c.y + 8; ++y)
                    for (int x = c.x; x < c.x + 8 * int(text.size()); ++x) {
                        // Maps a pixel of the bitmap back to the reference text at (16, 16). With
                        // the text at (-5, -3), the bitmap's pixel (0, 0) corresponds to (21, 19)
                        // on the frame.
                        const bool set = glyph_at(x - c.x + 16, y - c.y + 16);
                        // Opaque text stores every pixel of its 8 x 8 cells, the unset ones in the
                        // background colour 0x11. Transparent text leaves the pattern showing
                        // there.
                        if (set || opaque) want.put(x, y, set ? kInk : 0x11);
                    }
                if (opaque)
                    bitmap_draw_text_on(b, c.x, c.y, text.c_str(), kInk, 0x11);
                else
                    bitmap_draw_text(b, c.x, c.y, text.c_str(), kInk);
                expect_same(want, b, says(opaque ? "opaque" : "transparent", " at ", c.x, ",", c.y, ", clip ", clip.name));
            }
    destroy_bitmap(b);

    // On the screen bitmap, the frame's own text.
    clear_screen(0);
    bitmap_draw_text(screen_bitmap(), 16, 16, text.c_str(), 1);
    EXPECT_EQ(frame_copy(), glyphs);
}

// The model of a blit: the source area copied aside first, then each pixel of
// it that lies in the source bitmap stored where it lands inside the clip.
void blit_model(const Picture& from, Picture& to, int sx, int sy, int dx, int dy, int w, int h) {
    // The two pictures may be the same object, as in the tests that move an area within one
    // bitmap. Reading from the copy keeps a pixel already stored from being picked up again as
    // source.
    const Picture aside = from;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (aside.inside(sx + i, sy + j)) to.put(dx + i, dy + j, aside.at(sx + i, sy + j));
}

TEST_F(BitmapTest, BlitWithinOneBitmapAtEveryOverlapCopiesAsIfAside) {
    bitmap* b = create_bitmap(24, 16);
    ASSERT_NE(b, nullptr);
    for (int oy = -3; oy <= 3; ++oy)
        for (int ox = -3; ox <= 3; ++ox)
            for (const bool whole_rows : {false, true}) {
                Picture want = model::patterned(24, 16);
                model::write(b, want);
                // Whole rows start at column 0 with the bitmap's full width and move only up or
                // down, so ox has no effect on them. Otherwise the area is 10 x 7 at (6, 5), and a
                // shift of up to 3 keeps it inside the 24 x 16 bitmap: these cases test overlap,
                // not cutting.
                const int sx = whole_rows ? 0 : 6, w = whole_rows ? 24 : 10, dx = whole_rows ? 0 : 6 + ox;
                blit(b, b, sx, 5, dx, 5 + oy, w, 7);
                blit_model(want, want, sx, 5, dx, 5 + oy, w, 7);
                expect_same(want, b, says("moved by ", whole_rows ? 0 : ox, ",", oy, whole_rows ? ", whole rows" : ""));
            }
    destroy_bitmap(b);
}

TEST_F(BitmapTest, BlitIsCutToTheSourceAndToTheDestinationsClip) {
    bitmap* from = create_bitmap(20, 12);
    bitmap* to = create_bitmap(26, 18);
    ASSERT_NE(from, nullptr);
    ASSERT_NE(to, nullptr);
    const Picture source = model::patterned(20, 12);
    model::write(from, source);
    struct Case {
        const char* name;
        int sx, sy, dx, dy, w, h;
    };
    // Cutting the source must move the destination too. In the second case the source starts at
    // (-4, -3), so its pixel (0, 0) lands 4 columns and 3 rows further in, at (9, 8) instead of
    // (5, 5). For a zero or negative size the model's loops do not run, so the destination must
    // stay as it was.
    const Case cases[] = {
        {"inside", 2, 3, 5, 4, 8, 6},         {"source past the left and top", -4, -3, 5, 5, 10, 8},
        {"source past the right", 15, 2, 0, 0, 10, 5},  {"source past the bottom", 3, 9, 3, 3, 6, 9},
        {"destination past the left", 0, 0, -5, 2, 12, 6}, {"destination past the bottom right", 0, 0, 20, 14, 12, 12},
        {"source wholly outside", 30, 0, 0, 0, 5, 5}, {"destination wholly outside", 0, 0, -40, 0, 10, 10},
        {"empty", 0, 0, 0, 0, 0, 5},          {"negative size", 0, 0, 0, 0, 5, -5},
        {"everything", -100, -100, -100, -100, 1000, 1000},
    };
    for (const ClipCase& clip : kClips)
        for (const Case& c : cases) {
            Picture want(26, 18, 0xEE);
            // bitmap_clear stops at the clip rectangle, so it is opened to the whole 26 x 18
            // first. Otherwise pixels of the previous case would remain outside the last clip.
            bitmap_set_clip(to, 0, 0, 25, 17);
            bitmap_clear(to, 0xEE);
            bitmap_set_clip(to, clip.x1, clip.y1, clip.x2, clip.y2);
            want.clip = {to->clip_left, to->clip_top, to->clip_right, to->clip_bottom};
            blit(from, to, c.sx, c.sy, c.dx, c.dy, c.w, c.h);
            blit_model(source, want, c.sx, c.sy, c.dx, c.dy, c.w, c.h);
            expect_same(want, to, says(c.name, ", clip ", clip.name));
        }
    destroy_bitmap(from);
    destroy_bitmap(to);
}

TEST_F(BitmapTest, BlitBetweenTheScreenAndMemoryBothWaysAndWithinTheScreen) {
    bitmap* memory = create_bitmap(64, 40);
    ASSERT_NE(memory, nullptr);
    const Picture source = model::patterned(64, 40);
    model::write(memory, source);
    clear_screen(3);
    Picture screen(SCREEN_WIDTH, SCREEN_HEIGHT, 3);
    // Of the 64 x 40 pixels only 30 columns and 20 rows fit between (290, 180) and the screen's
    // corner. The next blit is cut at the left and top instead.
    blit(memory, screen_bitmap(), 0, 0, 290, 180, 64, 40);
    blit_model(source, screen, 0, 0, 290, 180, 64, 40);
    blit(memory, screen_bitmap(), 10, 5, -7, -2, 30, 20);
    blit_model(source, screen, 10, 5, -7, -2, 30, 20);
    expect_same(screen, screen_bitmap(), "memory to screen");
    for (const auto& [ox, oy] : std::vector<std::pair<int, int>>{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {5, 3}, {-4, -6}}) {
        // Each move starts from the result of the one before, on the screen and in the model
        // alike, so an error in any of them carries on to the comparison after the loop. With the
        // offset (5, 3) the area also passes the right and bottom edges.
        blit(screen_bitmap(), screen_bitmap(), 280, 175, 280 + ox, 175 + oy, 40, 25);
        blit_model(screen, screen, 280, 175, 280 + ox, 175 + oy, 40, 25);
    }
    // Moves the whole screen down by 3: rows 0 to 196 land on 3 to 199, the last three are cut
    // off, and the top three keep their pixels.
    blit(screen_bitmap(), screen_bitmap(), 0, 0, 0, 3, SCREEN_WIDTH, SCREEN_HEIGHT);
    blit_model(screen, screen, 0, 0, 0, 3, SCREEN_WIDTH, SCREEN_HEIGHT);
    expect_same(screen, screen_bitmap(), "within the screen");
    // The memory bitmap has only been read from so far, so it still holds this pattern. The area
    // read below passes the screen's edges, so 50 columns and 30 rows arrive and the rest of the
    // pattern must stay.
    Picture back = model::patterned(64, 40);
    blit(screen_bitmap(), memory, 270, 170, 0, 0, 64, 40);
    blit_model(screen, back, 270, 170, 0, 0, 64, 40);
    expect_same(back, memory, "screen to memory");
    destroy_bitmap(memory);
}

// A sprite with transparent pixels in every row and column.
Picture sprite_picture(int w, int h) {
    Picture p(w, h);
    // Row 0 is transparent at columns 0 and 4, row 1 at 2 and 6. In a 7 x 5 sprite the other
    // pixels get distinct colours from 11 to 80, so one taken from a wrong place shows up as a
    // wrong colour.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p.bytes[size_t(y) * w + x] = (x + 2 * y) % 4 == 0 ? 0 : uint8_t(10 + x + 16 * y);
    return p;
}

TEST_F(BitmapTest, SpritesLeaveColourZeroAndAreMirroredCutByTheClip) {
    const Picture pixels = sprite_picture(7, 5);
    bitmap* sprite = create_bitmap(7, 5);
    bitmap* to = create_bitmap(30, 20);
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(to, nullptr);
    model::write(sprite, pixels);
    struct Case {
        int x, y;
    };
    // The sprite is 7 wide, so at x = -7 it ends just before column 0, and at x = 30 it starts
    // just past the last column. Neither may store anything.
    for (const ClipCase& clip : kClips)
        for (const Case c : {Case{4, 3}, Case{-3, -2}, Case{26, 17}, Case{-7, 0}, Case{30, 5}, Case{12, -4}})
            for (int mirror = 0; mirror < 3; ++mirror) {
                Picture want = model::patterned(30, 20);
                model::write(to, want);
                bitmap_set_clip(to, clip.x1, clip.y1, clip.x2, clip.y2);
                want.clip = {to->clip_left, to->clip_top, to->clip_right, to->clip_bottom};
                for (int y = 0; y < 5; ++y)
                    for (int x = 0; x < 7; ++x) {
                        // A mirrored sprite fills the same box at (x, y); only the pixel it reads
                        // changes, column 6 - x or row 4 - y.
                        const uint8_t colour = pixels.at(mirror == 1 ? 6 - x : x, mirror == 2 ? 4 - y : y);
                        if (colour != 0) want.put(c.x + x, c.y + y, colour);
                    }
                if (mirror == 0) draw_sprite(to, sprite, c.x, c.y);
                if (mirror == 1) draw_sprite_h_flip(to, sprite, c.x, c.y);
                if (mirror == 2) draw_sprite_v_flip(to, sprite, c.x, c.y);
                expect_same(want, to, says(mirror == 0 ? "plain" : mirror == 1 ? "h_flip" : "v_flip", " at ", c.x, ",", c.y,
                                           ", clip ", clip.name));
            }
    // Onto the screen: the same pixels.
    clear_screen(0);
    // Only 4 columns and 3 rows fit on the screen. Because of the mirroring they show the sprite's
    // columns 6 down to 3, so cutting has to drop the source's left side, not its right.
    draw_sprite_h_flip(screen_bitmap(), sprite, 316, 197);
    Picture screen(SCREEN_WIDTH, SCREEN_HEIGHT, 0);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            if (pixels.at(6 - x, y) != 0) screen.put(316 + x, 197 + y, pixels.at(6 - x, y));
    expect_same(screen, screen_bitmap(), "h_flip onto the screen");
    destroy_bitmap(sprite);
    destroy_bitmap(to);
}

TEST_F(BitmapTest, StretchBlitTakesTheNearestSourcePixel) {
    const Picture source = model::patterned(9, 6);
    bitmap* from = create_bitmap(9, 6);
    bitmap* to = create_bitmap(40, 30);
    ASSERT_NE(from, nullptr);
    ASSERT_NE(to, nullptr);
    model::write(from, source);
    struct Case {
        int sx, sy, sw, sh, dx, dy, dw, dh;
    };
    // Enlarging, a part of the source cut at the destination's left, shrinking, a source area
    // larger than the bitmap, and a width of 0. For the last one the model's inner loop never
    // runs, so it does not divide by zero, and the destination must stay unchanged.
    for (const ClipCase& clip : kClips)
        for (const Case c : {Case{0, 0, 9, 6, 0, 0, 40, 30}, Case{2, 1, 5, 4, -3, 4, 17, 9}, Case{0, 0, 9, 6, 5, 5, 4, 3},
                             Case{-2, -1, 12, 8, 10, 2, 25, 27}, Case{0, 0, 9, 6, 0, 0, 0, 5}}) {
            Picture want(40, 30, 0xEE);
            bitmap_set_clip(to, 0, 0, 39, 29);
            bitmap_clear(to, 0xEE);
            bitmap_set_clip(to, clip.x1, clip.y1, clip.x2, clip.y2);
            want.clip = {to->clip_left, to->clip_top, to->clip_right, to->clip_bottom};
            for (int j = 0; j < c.dh; ++j)
                for (int i = 0; i < c.dw; ++i) {
                    // Integer division picks the source pixel: from 9 columns to 40, i = 4 gives
                    // 36 / 40 = 0, i = 5 gives 1, and i = 39 gives 8, the last column. i counts
                    // from the uncut left edge, so clipping must not shift the choice. From sx =
                    // -2 with 12 columns to 25, i = 0 to 4 fall left of the source and store
                    // nothing.
                    const int x = c.sx + i * c.sw / c.dw, y = c.sy + j * c.sh / c.dh;
                    if (source.inside(x, y)) want.put(c.dx + i, c.dy + j, source.at(x, y));
                }
            stretch_blit(from, to, c.sx, c.sy, c.sw, c.sh, c.dx, c.dy, c.dw, c.dh);
            expect_same(want, to, says("stretch to ", c.dw, " x ", c.dh, ", clip ", clip.name));
        }
    destroy_bitmap(from);
    destroy_bitmap(to);
}

}  // namespace
