// Rectangles. Each run is cut once at the frame's edge (so that bounds of up to
// 65535 cost nothing and every loop ends); the outline's edges that lie wholly
// outside the frame are then left out, so that no pixel needs a check.
#include <cstdint>
#include <utility>

#include "gfx13/access/frame_access.h"
#include "gfx13/gfx13.h"
#include "gfx13/loop_codegen_hints.h"
#include "gfx13/min_max.h"

namespace {

using coord_t = uint16_t;

struct bounds {
    coord_t left, top, right, bottom;
};

bounds normalise(coord_t x1, coord_t y1, coord_t x2, coord_t y2) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    return {x1, y1, x2, y2};
}

coord_t last_column(const bounds& b) { return gfx13::smaller<coord_t>(b.right, SCREEN_WIDTH - 1); }
coord_t last_row(const bounds& b) { return gfx13::smaller<coord_t>(b.bottom, SCREEN_HEIGHT - 1); }

}  // namespace

extern "C" {

// Top and bottom edges first, then left and right: the corners are written
// once in each pass. An edge outside the frame is left out of its pass as a
// whole (the runs are cut, so every pixel of an edge inside is), which keeps
// the order of the stores while no pixel is checked.
void draw_rect(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2, uint8_t colour) {
    const bounds b = normalise(x1, y1, x2, y2);
    const coord_t right = last_column(b), bottom = last_row(b);
    const bool top_inside = b.top < SCREEN_HEIGHT, bottom_inside = b.bottom < SCREEN_HEIGHT;
    const bool left_inside = b.left < SCREEN_WIDTH, right_inside = b.right < SCREEN_WIDTH;
    frame::with_batch([=](const auto& batch) {
        if (top_inside && bottom_inside) {
            GFX13_RUN_LOOP
            for (coord_t x = b.left; x <= right; ++x) {
                frame::store_cut_pixel(batch, x, b.top, colour);
                frame::store_cut_pixel(batch, x, b.bottom, colour);
            }
        } else if (top_inside) {
            GFX13_RUN_LOOP
            for (coord_t x = b.left; x <= right; ++x) frame::store_cut_pixel(batch, x, b.top, colour);
        }
        if (left_inside && right_inside) {
            GFX13_RUN_LOOP
            for (coord_t y = b.top; y <= bottom; ++y) {
                frame::store_cut_pixel(batch, b.left, y, colour);
                frame::store_cut_pixel(batch, b.right, y, colour);
            }
        } else if (left_inside) {
            GFX13_RUN_LOOP
            for (coord_t y = b.top; y <= bottom; ++y) frame::store_cut_pixel(batch, b.left, y, colour);
        }
    });
}

// Row by row from the top, each row left to right: ascending frame offsets.
void fill_rect(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2, uint8_t colour) {
    const bounds b = normalise(x1, y1, x2, y2);
    const coord_t right = last_column(b), bottom = last_row(b);
    frame::with_batch([=](const auto& batch) {
        for (coord_t y = b.top; y <= bottom; ++y) {
            GFX13_RUN_LOOP
            for (coord_t x = b.left; x <= right; ++x) frame::store_cut_pixel(batch, x, y, colour);
        }
    });
}
}
