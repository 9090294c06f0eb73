// Transparent sprites and their mirror images.
#include "gfx13/bitmap.h"
#include "gfx13/bitmap/area.h"

namespace {

using bitmaps::area;

// The destination area of a sprite w x h at (x, y), cut to the clip rectangle.
area sprite_area(const bitmap& destination, const bitmap& sprite, int64_t x, int64_t y) {
    return bitmaps::intersection({x, y, x + sprite.width - 1, y + sprite.height - 1}, bitmaps::clip_of(destination));
}

// One row of a sprite: `count` pixels, colour 0 skipped, stored up to the
// destination offset `to_end` and read up to `from_end` (forward) or down
// from `from_end` (backward). The index runs from -count up to 0, two pixels
// a turn after an odd first one, so that a pixel costs its load, test and
// store and half a step of the index, whose flags end the row.
template <bool Backward, class To, class From>
inline void sprite_pixel(const To& to, uint32_t to_end, const From& from, uint32_t from_end, uint32_t i) {
    const uint8_t colour = from.load(Backward ? from_end - i : from_end + i);
    if (colour != 0) to.store(to_end + i, colour);
}

template <bool Backward, class To, class From>
inline void sprite_row(const To& to, uint32_t to_end, const From& from, uint32_t from_end, uint32_t count) {
    uint32_t i = 0u - count;
    if (count & 1) sprite_pixel<Backward>(to, to_end, from, from_end, i++);
    for (; i != 0; i += 2) {
        // The index kept as it is: gcc would otherwise trade it for two
        // pointers and a count, an instruction or two more a pair.
        __asm__("" : "+r"(i));
        sprite_pixel<Backward>(to, to_end, from, from_end, i);
        sprite_pixel<Backward>(to, to_end, from, from_end, i + 1);
    }
}

// Rows are walked with 32-bit offsets moved a row at a time: every offset
// lies inside its bitmap. Upside down is only the direction of that walk, so
// it is a value; left to right turns the row's own loop round, a copy of it.
template <bool HFlip>
void draw_sprite_mirrored(bitmap* destination, const bitmap* sprite, int x, int y, bool v_flip) {
    if (destination == nullptr || sprite == nullptr) return;
    const area a = sprite_area(*destination, *sprite, x, y);
    if (a.empty()) return;
    const uint32_t count = uint32_t(a.right - a.left + 1), rows = uint32_t(a.bottom - a.top + 1);
    const int64_t first_column = HFlip ? sprite->width - 1 - (a.left - x) : a.left - x;
    const int64_t first_row = v_flip ? sprite->height - 1 - (a.top - y) : a.top - y;
    // The end of each run: one past its last pixel, or (backward) one before it.
    const uint32_t to_first = bitmaps::offset_of(*destination, a.left, a.top) + count;
    const uint32_t from_first = HFlip ? bitmaps::offset_of(*sprite, first_column, first_row) - count
                                      : bitmaps::offset_of(*sprite, first_column, first_row) + count;
    const uint32_t to_step = uint32_t(destination->width);
    const uint32_t from_step = v_flip ? 0u - uint32_t(sprite->width) : uint32_t(sprite->width);
    bitmaps::with_pixels(sprite, [&](const auto& from) {
        bitmaps::with_pixels(destination, [&](const auto& to) {
            uint32_t to_end = to_first, from_end = from_first;
            for (uint32_t row = 0; row < rows; ++row, to_end += to_step, from_end += from_step)
                sprite_row<HFlip>(to, to_end, from, from_end, count);
        });
    });
}

}  // namespace

extern "C" {

void draw_sprite(bitmap* destination, const bitmap* sprite, int x, int y) {
    draw_sprite_mirrored<false>(destination, sprite, x, y, false);
}

void draw_sprite_h_flip(bitmap* destination, const bitmap* sprite, int x, int y) {
    draw_sprite_mirrored<true>(destination, sprite, x, y, false);
}

void draw_sprite_v_flip(bitmap* destination, const bitmap* sprite, int x, int y) {
    draw_sprite_mirrored<false>(destination, sprite, x, y, true);
}
}
