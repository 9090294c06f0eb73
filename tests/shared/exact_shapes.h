// The drawing calls' shapes in exact integer geometry: 64-bit arithmetic, no
// coordinate or squared distance wraps, and only the pixels on the 320 x 200
// screen kept, in the order the whole shape is drawn. What a call draws must be
// exactly this, wherever the shape lies.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <utility>
#include <vector>

struct Pixel {
    int x, y;
    friend bool operator==(const Pixel&, const Pixel&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const Pixel& p) { return os << '(' << p.x << ',' << p.y << ')'; }

namespace exact {

constexpr int64_t kWidth = 320, kHeight = 200;

inline bool on_screen(int64_t x, int64_t y) { return x >= 0 && x < kWidth && y >= 0 && y < kHeight; }

class Shape {
public:
    void plot(int64_t x, int64_t y) {
        if (on_screen(x, y)) pixels.push_back({int(x), int(y)});
    }
    std::vector<Pixel> pixels;
};

// The quadrant trace from (0, r) to (r, 0), mirrored four ways per pass.
inline std::vector<Pixel> circle_outline(int64_t x0, int64_t y0, int64_t r) {
    Shape s;
    int64_t dx = 0, dy = r, error = 2 - 2 * r;
    while (dy >= 0) {
        s.plot(x0 + dx, y0 + dy);
        s.plot(x0 + dx, y0 - dy);
        s.plot(x0 - dx, y0 + dy);
        s.plot(x0 - dx, y0 - dy);
        if (error + dy > 0) {
            --dy;
            error += 1 - 2 * dy;
        }
        if (dx > error) {
            ++dx;
            error += 2 * dx + 1;
        }
    }
    return s.pixels;
}

// The bounding square without the open disc, row by row, each left to right.
inline std::vector<Pixel> circle_outside(int64_t x0, int64_t y0, int64_t r) {
    Shape s;
    for (int64_t y = std::max<int64_t>(y0 - r, 0); y <= std::min<int64_t>(y0 + r, kHeight - 1); ++y)
        for (int64_t x = std::max<int64_t>(x0 - r, 0); x <= std::min<int64_t>(x0 + r, kWidth - 1); ++x)
            if ((x - x0) * (x - x0) + (y - y0) * (y - y0) >= r * r) s.plot(x, y);
    return s.pixels;
}

// From (x1, y1) to (x2, y2) along the axis of the larger distance (x on a tie),
// stepping the other axis whenever the error term is not negative.
inline std::vector<Pixel> line(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
    Shape s;
    const bool y_major = std::abs(y2 - y1) > std::abs(x2 - x1);
    int64_t major = y_major ? y1 : x1, minor = y_major ? x1 : y1;
    const int64_t major_end = y_major ? y2 : x2, minor_end = y_major ? x2 : y2;
    const int64_t big = std::abs(major_end - major), small = std::abs(minor_end - minor);
    const int64_t major_step = major_end > major ? 1 : -1, minor_step = minor_end > minor ? 1 : -1;
    int64_t error = 2 * small - 2 * big;
    for (int64_t done = 0; done < big; ++done) {
        if (y_major) s.plot(minor, major); else s.plot(major, minor);
        if (error >= 0) {
            minor += minor_step;
            error -= 2 * big;
        }
        major += major_step;
        error += 2 * small;
    }
    s.plot(x2, y2);
    return s.pixels;
}

// Every pixel of the rectangle with these corners (outline: only its edges).
inline std::vector<Pixel> rectangle(int64_t x1, int64_t y1, int64_t x2, int64_t y2, bool filled) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    Shape s;
    for (int64_t y = std::max<int64_t>(y1, 0); y <= std::min<int64_t>(y2, kHeight - 1); ++y)
        for (int64_t x = std::max<int64_t>(x1, 0); x <= std::min<int64_t>(x2, kWidth - 1); ++x)
            if (filled || x == x1 || x == x2 || y == y1 || y == y2) s.plot(x, y);
    return s.pixels;
}

}  // namespace exact
