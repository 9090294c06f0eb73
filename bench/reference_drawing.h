// The library's drawing algorithms written out again over a plot(x, y)
// callable: the same arithmetic in the same widths and the same order of
// pixel writes, each write handed to `plot`. A yardstick is one of these with
// a plot that stores into plain memory. They follow the library's path for
// shapes that lie in the frame, which is what the benchmarks draw; the check
// at start-up holds each against the library's own store log.
#pragma once
#include <algorithm>
#include <cstdint>
#include <utility>

#include "gfx13/gfx13.h"

namespace reference {

using coord_t = uint16_t;

template <class Plot>
void hline_points(coord_t y, coord_t x1, coord_t x2, Plot&& plot) {
    if (x1 > x2) std::swap(x1, x2);
    if (y >= SCREEN_HEIGHT) return;
    const coord_t last = std::min<coord_t>(x2, SCREEN_WIDTH - 1);
    for (coord_t x = x1; x <= last; ++x) plot(x, y);
}

template <class Plot>
void vline_points(coord_t x, coord_t y1, coord_t y2, Plot&& plot) {
    if (y1 > y2) std::swap(y1, y2);
    if (x >= SCREEN_WIDTH) return;
    const coord_t last = std::min<coord_t>(y2, SCREEN_HEIGHT - 1);
    for (coord_t y = y1; y <= last; ++y) plot(x, y);
}

// Error-term stepping along the major axis, the error starting at 2d - 2D;
// Signed is the target's native width.
template <class Signed, class Plot>
void line_points(coord_t x1, coord_t y1, coord_t x2, coord_t y2, Plot&& plot) {
    struct axis {
        coord_t position, delta;
        Signed step;
    };
    auto between = [](coord_t from, coord_t to) {
        return to > from ? axis{from, coord_t(to - from), Signed(1)} : axis{from, coord_t(from - to), Signed(-1)};
    };
    axis major = between(x1, x2), minor = between(y1, y2);
    const bool y_major = minor.delta > major.delta;
    if (y_major) std::swap(major, minor);
    const Signed twice_major = Signed(2 * major.delta);
    const Signed twice_minor = Signed(2 * minor.delta);
    Signed error = Signed(twice_minor - twice_major);
    for (coord_t done = 0; done < major.delta; ++done) {
        if (y_major)
            plot(minor.position, major.position);
        else
            plot(major.position, minor.position);
        if (error >= 0) {
            minor.position = coord_t(minor.position + minor.step);
            error = Signed(error - twice_major);
        }
        major.position = coord_t(major.position + major.step);
        error = Signed(error + twice_minor);
    }
    plot(x2, y2);
}

template <class Plot>
void rect_outline_points(coord_t x1, coord_t y1, coord_t x2, coord_t y2, Plot&& plot) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    const coord_t right = std::min<coord_t>(x2, SCREEN_WIDTH - 1), bottom = std::min<coord_t>(y2, SCREEN_HEIGHT - 1);
    for (coord_t x = x1; x <= right; ++x) {
        plot(x, y1);
        plot(x, y2);
    }
    for (coord_t y = y1; y <= bottom; ++y) {
        plot(x1, y);
        plot(x2, y);
    }
}

template <class Plot>
void filled_rect_points(coord_t x1, coord_t y1, coord_t x2, coord_t y2, Plot&& plot) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    const coord_t right = std::min<coord_t>(x2, SCREEN_WIDTH - 1), bottom = std::min<coord_t>(y2, SCREEN_HEIGHT - 1);
    for (coord_t y = y1; y <= bottom; ++y)
        for (coord_t x = x1; x <= right; ++x) plot(x, y);
}

// One quadrant from (0, r) to (r, 0), mirrored into the other three.
template <class Signed, class Plot>
void circle_points(coord_t x0, coord_t y0, coord_t r, Plot&& plot) {
    Signed dx = 0;
    Signed dy = Signed(r);
    Signed error = Signed(2 - 2 * dy);
    // The mirrored coordinates move a pixel with dx and dy, as the library's do.
    coord_t right = x0, left = x0;
    coord_t below = coord_t(y0 + dy), above = coord_t(y0 - dy);
    while (dy >= 0) {
        plot(right, below);
        plot(right, above);
        plot(left, below);
        plot(left, above);
        if (Signed(error + dy) > 0) {
            dy = Signed(dy - 1);
            below = coord_t(below - 1);
            above = coord_t(above + 1);
            error = Signed(error + 1 - 2 * dy);
        }
        if (dx > error) {
            dx = Signed(dx + 1);
            right = coord_t(right + 1);
            left = coord_t(left - 1);
            error = Signed(error + 2 * dx + 1);
        }
    }
}

// Every pixel of the bounding square is tested: one 16-bit square per column,
// one per row, compared unsigned with r squared.
template <class Plot>
void circle_outside_points(coord_t x0, coord_t y0, coord_t r, Plot&& plot) {
    auto square = [](uint16_t v) { return uint16_t(uint32_t(v) * v); };
    if (x0 < r || y0 < r || uint32_t(x0) + r > 0xFFFF || uint32_t(y0) + r > 0xFFFF) return;
    const coord_t top = coord_t(y0 - r), bottom = coord_t(y0 + r);
    const coord_t left = coord_t(x0 - r), right = coord_t(x0 + r);
    const coord_t last_row = std::min<coord_t>(bottom, SCREEN_HEIGHT - 1);
    const coord_t last_column = std::min<coord_t>(right, SCREEN_WIDTH - 1);
    const uint16_t radius_squared = square(r);
    for (coord_t row = top; row <= last_row; ++row) {
        const uint16_t vertical = square(uint16_t(y0 - row));
        for (coord_t column = left; column <= last_column; ++column)
            if (uint16_t(square(uint16_t(x0 - column)) + vertical) >= radius_squared) plot(column, row);
    }
}

}  // namespace reference
