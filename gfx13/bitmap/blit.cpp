// Copies between bitmaps, as memmove copies bytes.
#include "gfx13/bitmap.h"
#include "gfx13/bitmap/area.h"

namespace {

using bitmaps::area;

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
}
