// Copies between bitmaps: blit, transparent sprites and their mirror images,
// and the scaled copy.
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
// lies inside its bitmap.
template <bool HFlip, bool VFlip>
void draw_sprite_mirrored(bitmap* destination, const bitmap* sprite, int x, int y) {
    if (destination == nullptr || sprite == nullptr) return;
    const area a = sprite_area(*destination, *sprite, x, y);
    if (a.empty()) return;
    const uint32_t count = uint32_t(a.right - a.left + 1), rows = uint32_t(a.bottom - a.top + 1);
    const int64_t first_column = HFlip ? sprite->width - 1 - (a.left - x) : a.left - x;
    const int64_t first_row = VFlip ? sprite->height - 1 - (a.top - y) : a.top - y;
    // The end of each run: one past its last pixel, or (backward) one before it.
    const uint32_t to_first = bitmaps::offset_of(*destination, a.left, a.top) + count;
    const uint32_t from_first = HFlip ? bitmaps::offset_of(*sprite, first_column, first_row) - count
                                      : bitmaps::offset_of(*sprite, first_column, first_row) + count;
    const uint32_t to_step = uint32_t(destination->width);
    const uint32_t from_step = VFlip ? 0u - uint32_t(sprite->width) : uint32_t(sprite->width);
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

// The area is cut to the source first, then to the destination's clip
// rectangle, each cut moving the other side's corner with it. On one bitmap,
// rows go bottom up when the destination lies below the source, so that no
// row is overwritten before it is read; each row is moved as memmove does.
void blit(const bitmap* source, bitmap* destination, int sx, int sy, int dx, int dy, int w, int h) {
    if (source == nullptr || destination == nullptr || w <= 0 || h <= 0) return;
    area from = {sx, sy, int64_t(sx) + w - 1, int64_t(sy) + h - 1};
    const area source_cut = bitmaps::intersection(from, bitmaps::whole_of(*source));
    area to = {dx + (source_cut.left - from.left), dy + (source_cut.top - from.top),
               dx + (source_cut.right - from.left), dy + (source_cut.bottom - from.top)};
    const area to_cut = bitmaps::intersection(to, bitmaps::clip_of(*destination));
    if (source_cut.empty() || to_cut.empty()) return;
    from = {source_cut.left + (to_cut.left - to.left), source_cut.top + (to_cut.top - to.top), 0, 0};
    const uint32_t columns = uint32_t(to_cut.right - to_cut.left + 1);
    const int64_t rows = to_cut.bottom - to_cut.top + 1;
    const bool one_bitmap = source->pixels == destination->pixels;
    bitmaps::with_pixels(source, [&](const auto& s) {
        bitmaps::with_pixels(destination, [&](const auto& d) {
            // Whole rows of two bitmaps of one width lie end to end: one move.
            if (columns == uint32_t(source->width) && columns == uint32_t(destination->width)) {
                bitmap_access::move_run(d, bitmaps::offset_of(*destination, 0, to_cut.top), s,
                                        bitmaps::offset_of(*source, 0, from.top), columns * uint32_t(rows));
                return;
            }
            // Offsets a row apart, stepped in 32 bits: every one lies inside its bitmap.
            const bool bottom_up = one_bitmap && to_cut.top > from.top;
            const uint32_t last = uint32_t(rows - 1);
            uint32_t to_offset = bitmaps::offset_of(*destination, to_cut.left, to_cut.top + (bottom_up ? last : 0));
            uint32_t from_offset = bitmaps::offset_of(*source, from.left, from.top + (bottom_up ? last : 0));
            const uint32_t to_step = bottom_up ? 0u - uint32_t(destination->width) : uint32_t(destination->width);
            const uint32_t from_step = bottom_up ? 0u - uint32_t(source->width) : uint32_t(source->width);
            for (uint32_t row = 0; row <= last; ++row, to_offset += to_step, from_offset += from_step)
                bitmap_access::move_run(d, to_offset, s, from_offset, columns);
        });
    });
}

void draw_sprite(bitmap* destination, const bitmap* sprite, int x, int y) {
    draw_sprite_mirrored<false, false>(destination, sprite, x, y);
}

void draw_sprite_h_flip(bitmap* destination, const bitmap* sprite, int x, int y) {
    draw_sprite_mirrored<true, false>(destination, sprite, x, y);
}

void draw_sprite_v_flip(bitmap* destination, const bitmap* sprite, int x, int y) {
    draw_sprite_mirrored<false, true>(destination, sprite, x, y);
}

// Each destination column's source column is stepped along as a quotient
// and remainder of i * sw / dw, each row's formed once.
void stretch_blit(const bitmap* source, bitmap* destination, int sx, int sy, int sw, int sh, int dx, int dy, int dw,
                  int dh) {
    if (source == nullptr || destination == nullptr || sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
    const area to = bitmaps::intersection({dx, dy, int64_t(dx) + dw - 1, int64_t(dy) + dh - 1}, bitmaps::clip_of(*destination));
    if (to.empty()) return;
    const area whole = bitmaps::whole_of(*source);
    bitmaps::with_pixels(source, [&](const auto& s) {
        bitmaps::with_pixels(destination, [&](const auto& d) {
            for (int64_t y = to.top; y <= to.bottom; ++y) {
                const int64_t source_y = sy + (y - dy) * sh / dh;
                int64_t step = (to.left - dx) * sw;
                int64_t source_x = sx + step / dw, remainder = step % dw;
                for (int64_t x = to.left; x <= to.right; ++x) {
                    if (whole.holds(source_x, source_y))
                        d.store(bitmaps::offset_of(*destination, x, y), s.load(bitmaps::offset_of(*source, source_x, source_y)));
                    source_x += sw / dw;
                    remainder += sw % dw;
                    if (remainder >= dw) {
                        remainder -= dw;
                        ++source_x;
                    }
                }
            }
        });
    });
}
}
