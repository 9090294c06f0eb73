#include "display/pointer.h"

#include <algorithm>

namespace display {

namespace {

// The picture pixel under window position p along one axis, held inside 0..count-1.
unsigned cell(int p, int start, int length, unsigned count) {
    if (length <= 0 || p < start) return 0;
    const int64_t c = int64_t(p - start) * count / length;
    return unsigned(std::min<int64_t>(c, count - 1));
}

}  // namespace

DriverPoint driver_point(int window_x, int window_y, Rect picture) {
    const unsigned column = cell(window_x, picture.x, picture.width, 320);
    const unsigned row = cell(window_y, picture.y, picture.height, 200);
    return {uint16_t(2 * column), uint16_t(row)};
}

}  // namespace display
