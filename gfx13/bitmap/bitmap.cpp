// Bitmaps themselves: making and freeing them, the screen bitmap, the clip
// rectangle, the clear and single pixels.
#include <new>

#include "gfx13/bitmap.h"
#include "gfx13/bitmap/area.h"
#include "gfx13/gfx13.h"

namespace {

// The frame as a bitmap. Constant-initialised, so that it is there before
// any constructor runs.
bitmap screen = {SCREEN_WIDTH, SCREEN_HEIGHT, 0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, bitmap_access::frame_pixels()};

}  // namespace

bitmaps::area bitmaps::clip_of(const bitmap& b) {
    return intersection({b.clip_left, b.clip_top, b.clip_right, b.clip_bottom}, whole_of(b));
}

extern "C" {

bitmap* create_bitmap(int width, int height) {
    if (width < 1 || height < 1) return nullptr;
    const uint64_t bytes = uint64_t(width) * uint64_t(height);
    // The product is judged in 64 bits before it is narrowed: 65536 x 65536 would otherwise reach
    // the size check as 0.
    if (bytes > 0xFFFFFFFFu || !bitmap_access::fits(uint32_t(bytes))) return nullptr;
    bitmap* b = new (std::nothrow) bitmap;
    if (b == nullptr) return nullptr;
    b->pixels = bitmap_access::allocate(uint32_t(bytes));
    // The structure is already allocated here, and the caller gets only null, so it has to be
    // freed on this path.
    if (!b->pixels) {
        delete b;
        return nullptr;
    }
    b->width = width;
    b->height = height;
    b->clip_left = b->clip_top = 0;
    b->clip_right = width - 1;
    b->clip_bottom = height - 1;
    return b;
}

void destroy_bitmap(bitmap* b) {
    // The screen bitmap is a static object, not one made by create_bitmap, so neither its pixels
    // nor its structure may be freed.
    if (b == nullptr || b == &screen) return;
    bitmap_access::release(b->pixels);
    delete b;
}

bitmap* screen_bitmap(void) { return &screen; }

void bitmap_set_clip(bitmap* b, int x1, int y1, int x2, int y2) {
    if (b == nullptr) return;
    bitmaps::area a = bitmaps::intersection(bitmaps::between(x1, y1, x2, y2), bitmaps::whole_of(*b));
    // Every empty result is stored in one form, which stays empty when clip_of cuts it again. On a
    // bitmap 320 wide, columns 400 to 500 intersect to 400..319 and are kept as 0..-1.
    if (a.empty()) a = {0, 0, -1, -1};
    b->clip_left = int(a.left);
    b->clip_top = int(a.top);
    b->clip_right = int(a.right);
    b->clip_bottom = int(a.bottom);
}

void bitmap_clear(bitmap* b, uint8_t colour) {
    bitmaps::with_pixels(b, [&](const auto& s) { bitmaps::fill_area(s, *b, bitmaps::clip_of(*b), colour); });
}

void bitmap_put_pixel(bitmap* b, int x, int y, uint8_t colour) {
    bitmaps::with_pixels(b, [&](const auto& s) { bitmaps::plot(s, *b, bitmaps::clip_of(*b), x, y, colour); });
}

uint8_t bitmap_get_pixel(const bitmap* b, int x, int y) {
    uint8_t colour = 0;
    // This test has to come before offset_of, which checks nothing: x = -1 on row 1 would give the
    // offset of row 0's last pixel.
    if (b == nullptr || !bitmaps::whole_of(*b).holds(x, y)) return colour;
    bitmaps::with_pixels(b, [&](const auto& s) { colour = s.load(bitmaps::offset_of(*b, x, y)); });
    return colour;
}
}
