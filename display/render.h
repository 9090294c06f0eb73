// One scene as the window shows it: the picture (the mode 13h frame, or the
// text screen in the console font), the driver's cursor over it, scaled into
// the window with black bars. No window is needed: the window shows exactly
// these pixels, and tests compare against them.
#pragma once
#include <cstdint>
#include <vector>

#include "display/picture.h"
#include "display/scaling.h"
#include "emu/bios/psf_font.h"

namespace display {

// The picture of the scene without the cursor: what a screenshot saves.
Picture scene_picture(const Scene& scene, const emu::Font* font);

struct Rendered {
    Size size;
    Rect picture;                 // where the picture lies in the window
    std::vector<uint32_t> pixels;  // XRGB, row by row
};

Rendered render_scene(const Scene& scene, const emu::Font* font, Size window, Aspect aspect);

}  // namespace display
