// The scaled copy, nearest pixel.
#include "gfx13/bitmap.h"
#include "gfx13/bitmap/area.h"

extern "C" {

// Each destination column's source column is stepped along as a quotient
// and remainder of i * sw / dw, each row's formed once.
void stretch_blit(const bitmap* source, bitmap* destination, int sx, int sy, int sw, int sh, int dx, int dy, int dw,
                  int dh) {
    if (source == nullptr || destination == nullptr || sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
    const bitmaps::area to = bitmaps::intersection({dx, dy, int64_t(dx) + dw - 1, int64_t(dy) + dh - 1}, bitmaps::clip_of(*destination));
    if (to.empty()) return;
    const bitmaps::area whole = bitmaps::whole_of(*source);
    bitmaps::with_pixels(source, [&](const auto& s) {
        bitmaps::with_pixels(destination, [&](const auto& d) {
            for (int64_t y = to.top; y <= to.bottom; ++y) {
                // The row is never above dy after the cut, so the quotient is not negative and the
                // division rounds down.
                const int64_t source_y = sy + (y - dy) * sh / dh;
                // Starts at the first column left by the cut, not at dx, so clipping does not
                // shift the scaled picture.
                int64_t step = (to.left - dx) * sw;
                int64_t source_x = sx + step / dw, remainder = step % dw;
                for (int64_t x = to.left; x <= to.right; ++x) {
                    // The source area is not cut beforehand, as that would change the scale; each
                    // pixel is tested instead.
                    if (whole.holds(source_x, source_y))
                        d.store(bitmaps::offset_of(*destination, x, y), s.load(bitmaps::offset_of(*source, source_x, source_y)));
                    source_x += sw / dw;
                    remainder += sw % dw;
                    // Both terms were below dw, so one carry is enough. With sw = 5 and dw = 3 the
                    // source columns run 0, 1, 3, the remainders 0, 2, 1.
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
