/*
 * Places a picture in a window and resamples it with integer arithmetic, one axis at a time. The
 * rectangle from fit_picture serves as the target of scale_picture, which asks axis_steps once per
 * axis which picture pixel, or neighbouring pair, each output column and row shows. Columns are
 * resolved first into an intermediate buffer, then rows are blended from it.
 */
#include "display/scaling.h"

#include <algorithm>

namespace display {

Rect fit_picture(Size window, unsigned picture_width, unsigned picture_height, Aspect aspect) {
    // Shape as width:height. 4:3 whatever the picture's pixel count.
    const int64_t across = aspect == Aspect::monitor_4_3 ? 4 : picture_width;
    const int64_t down = aspect == Aspect::monitor_4_3 ? 3 : picture_height;
    if (window.width <= 0 || window.height <= 0 || across <= 0 || down <= 0) return {};
    Rect r;
    // Cross-multiplying compares the two shapes without division; the side that runs out first is
    // filled. A 1000 x 1000 window at 4:3 has 3000 <= 4000, so the width is 1000, the height (3000
    // + 2) / 4 = 750, and y becomes 125.
    if (int64_t(window.width) * down <= int64_t(window.height) * across) {
        r.width = window.width;
        r.height = int((window.width * down + across / 2) / across);
    } else {
        r.height = window.height;
        r.width = int((window.height * across + down / 2) / down);
    }
    r.width = std::clamp(r.width, 1, window.width);
    r.height = std::clamp(r.height, 1, window.height);
    r.x = (window.width - r.width) / 2;
    r.y = (window.height - r.height) / 2;
    return r;
}

Size default_window_size(Aspect aspect) { return aspect == Aspect::monitor_4_3 ? Size{1280, 960} : Size{1600, 1000}; }

// Output pixel i covers picture positions [i * P / O, (i + 1) * P / O); in
// units of 1/O picture pixel that is [i * P, (i + 1) * P).
std::vector<AxisStep> axis_steps(unsigned picture_length, unsigned output_length) {
    std::vector<AxisStep> steps(output_length);
    if (picture_length == 0) return steps;
    const uint64_t p = picture_length, o = output_length;
    for (uint64_t i = 0; i < o; ++i) {
        const uint64_t start = i * p, end = start + p;
        const uint64_t first = start / o;
        const uint64_t edge = (first + 1) * o;
        AxisStep s{unsigned(first), 0};
        // An end exactly on the edge does not straddle it. Stretching 2 pixels to 3, output 1
        // covers 2 to 4 with the edge at 3, so its share is 1 * 256 / 2 = 128.
        if (end > edge) {
            // The second test keeps the neighbour that scale_picture reads at first + 1 inside the
            // picture.
            if (end - edge <= o && first + 1 < p) {
                s.next_share = unsigned(((end - edge) * 256) / p);
                if (s.next_share > 255) s.next_share = 255;
            } else {
                // Smaller than the picture: more than two pixels meet here; take the middle one.
                s.first = unsigned(std::min<uint64_t>((start + p / 2) / o, p - 1));
            }
        }
        steps[i] = s;
    }
    return steps;
}

namespace {

Rgb blend(Rgb a, Rgb b, unsigned share) {
    // The weights add up to 256, so equal colours stay unchanged; adding 128 rounds to nearest,
    // and 255 still fits: (65280 + 128) >> 8 = 255.
    const unsigned keep = 256 - share;
    return {uint8_t((a.red * keep + b.red * share + 128) >> 8), uint8_t((a.green * keep + b.green * share + 128) >> 8),
            uint8_t((a.blue * keep + b.blue * share + 128) >> 8)};
}

}  // namespace

void scale_picture(const std::vector<Rgb>& picture, unsigned picture_width, unsigned picture_height, Rect where,
                   uint32_t* surface, Size surface_size, int pitch) {
    // Black goes down before the check that may return early, so a refused picture still leaves a
    // defined surface. Pixels between the width and the pitch are untouched.
    for (int y = 0; y < surface_size.height; ++y) std::fill_n(surface + size_t(y) * pitch, surface_size.width, 0u);
    const Rect clipped{std::max(where.x, 0), std::max(where.y, 0), 0, 0};
    if (where.width <= 0 || where.height <= 0 || picture.size() < size_t(picture_width) * picture_height) return;
    const std::vector<AxisStep> across = axis_steps(picture_width, unsigned(where.width));
    const std::vector<AxisStep> down = axis_steps(picture_height, unsigned(where.height));

    // Each picture row spread across once, then rows blended down.
    std::vector<Rgb> rows(size_t(picture_height) * where.width);
    for (unsigned py = 0; py < picture_height; ++py) {
        const Rgb* src = picture.data() + size_t(py) * picture_width;
        Rgb* dst = rows.data() + size_t(py) * where.width;
        for (int x = 0; x < where.width; ++x) {
            const AxisStep& s = across[x];
            dst[x] = s.next_share ? blend(src[s.first], src[s.first + 1], s.next_share) : src[s.first];
        }
    }
    for (int y = 0; y < where.height; ++y) {
        const int sy = where.y + y;
        if (sy < clipped.y || sy >= surface_size.height) continue;
        const AxisStep& s = down[y];
        const Rgb* upper = rows.data() + size_t(s.first) * where.width;
        // Without a share both pointers name the same row, so the last picture row never leads
        // past the buffer.
        const Rgb* lower = s.next_share ? upper + where.width : upper;
        uint32_t* out = surface + size_t(sy) * pitch;
        for (int x = 0; x < where.width; ++x) {
            const int sx = where.x + x;
            if (sx < clipped.x || sx >= surface_size.width) continue;
            out[sx] = xrgb(s.next_share ? blend(upper[x], lower[x], s.next_share) : upper[x]);
        }
    }
}

}  // namespace display
