// Circles. The outline is traced whole and every point goes through the batch
// store, which skips what lies outside the frame; the outside fill cuts its
// square at the frame's edge once, so it never scans more than the frame.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "gfx13/access/frame_access.h"
#include "gfx13/gfx13.h"

namespace {

using coord_t = uint16_t;

// One quadrant from (0, r) to (r, 0), mirrored into the other three. Signed is
// the width of dx, dy and the error term; every result is cast back to it, so
// that a 16-bit target wraps as its machine would.
template <class Signed>
void trace_outline(const frame::batch& batch, coord_t x0, coord_t y0, coord_t r, uint8_t colour) {
    Signed dx = 0;
    Signed dy = Signed(r);
    Signed error = Signed(2 - 2 * dy);
    while (dy >= 0) {
        const coord_t right = coord_t(x0 + dx), left = coord_t(x0 - dx);
        const coord_t below = coord_t(y0 + dy), above = coord_t(y0 - dy);
        frame::store_pixel(batch, right, below, colour);
        frame::store_pixel(batch, right, above, colour);
        frame::store_pixel(batch, left, below, colour);
        frame::store_pixel(batch, left, above, colour);
        if (Signed(error + dy) > 0) {
            dy = Signed(dy - 1);
            error = Signed(error + 1 - 2 * dy);
        }
        // Tested with the error as the vertical step left it.
        if (dx > error) {
            dx = Signed(dx + 1);
            error = Signed(error + 2 * dx + 1);
        }
    }
}

// The trace's values stay within 4r + 4 of zero, so a 16-bit trace is exact up
// to r = 8191, far beyond any circle near the frame. Larger circles, whose
// centre lies far outside it, are traced in 32 bits: a wrapped 16-bit trace
// would stray from the circle and need not even end.
constexpr coord_t kLargestNativeRadius =
    coord_t(std::min<int32_t>(std::numeric_limits<frame::native_t>::max() / 4, 0xFFFF));

inline uint16_t square(uint16_t value) { return uint16_t(uint32_t(value) * value); }

}  // namespace

extern "C" {

void draw_circle(uint16_t x0, uint16_t y0, uint16_t r, uint8_t colour) {
    const frame::batch batch = frame::establish();
    if (r <= kLargestNativeRadius)
        trace_outline<frame::native_t>(batch, x0, y0, r, colour);
    else
        trace_outline<int32_t>(batch, x0, y0, r, colour);
}

// Squared distances in unsigned 16-bit arithmetic, wrapping as the machine's
// do; the painted set is exact for every circle on the screen.
void fill_circle_outside(uint16_t x0, uint16_t y0, uint16_t r, uint8_t colour) {
    frame::with_batch([=](const auto& batch) {
        // A square that reaches past either end of the 16-bit coordinate range
        // draws nothing. For r below 32768 the wrapped bounds already make that
        // range empty; for larger r they would not, so the bounds are checked here.
        if (x0 < r || y0 < r || uint32_t(x0) + r > 0xFFFF || uint32_t(y0) + r > 0xFFFF) return;
        const coord_t top = coord_t(y0 - r), bottom = coord_t(y0 + r);
        const coord_t left = coord_t(x0 - r), right = coord_t(x0 + r);
        const coord_t last_row = std::min<coord_t>(bottom, SCREEN_HEIGHT - 1);
        const coord_t last_column = std::min<coord_t>(right, SCREEN_WIDTH - 1);
        const uint16_t radius_squared = square(r);
        for (coord_t row = top; row <= last_row; ++row) {
            const uint16_t vertical = square(uint16_t(y0 - row));
            for (coord_t column = left; column <= last_column; ++column)
                if (uint16_t(square(uint16_t(x0 - column)) + vertical) >= radius_squared)
                    frame::store_pixel(batch, column, row, colour);
        }
    });
}
}
