// Where the picture goes in a window and how its pixels spread over the
// window's. A mode 13h pixel is 1.2 times as tall as wide on a 4:3 monitor;
// the picture keeps that shape (or square pixels), centred with black bars.
//
// Scaling is sharp: an output pixel that lies wholly inside one picture pixel
// takes its colour; one that straddles an edge between two blends them by how
// much of it each covers. At whole factors nothing straddles, so that is plain
// nearest-neighbour; elsewhere at most one output row or column at each edge
// is blended (the result of an integer pre-scale and a linear step).
#pragma once
#include <cstdint>
#include <vector>

#include "display/colour.h"

namespace display {

enum class Aspect { monitor_4_3, square_pixels };

struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

struct Size {
    int width = 0, height = 0;
    bool operator==(const Size&) const = default;
};

// The largest picture of the aspect that fits the window, centred.
Rect fit_picture(Size window, unsigned picture_width, unsigned picture_height, Aspect aspect);

// A window that fits a 1920 x 1080 screen with its title bar: whole factors
// across (4 x on a 4:3 monitor, 5 x both ways with square pixels).
Size default_window_size(Aspect aspect);

// One output pixel along an axis: picture pixel `first` and, for a pixel
// straddling an edge, the share of `first + 1` in 256ths.
struct AxisStep {
    unsigned first = 0;
    unsigned next_share = 0;  // 0..255
    bool operator==(const AxisStep&) const = default;
};
std::vector<AxisStep> axis_steps(unsigned picture_length, unsigned output_length);

// The picture scaled into `where` of an XRGB surface of `surface` size, black
// around it. `pitch` counts pixels per surface row.
void scale_picture(const std::vector<Rgb>& picture, unsigned picture_width, unsigned picture_height, Rect where,
                   uint32_t* surface, Size surface_size, int pitch);

}  // namespace display
