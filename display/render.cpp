/*
 * Builds the window's image at picture size first: indices become colours, the cursor goes over
 * them, and the result is scaled last.
 */
#include "display/render.h"

#include "display/cursor.h"
#include "display/text_screen.h"
#include "emu/bios/video_bios.h"

namespace display {

Picture scene_picture(const Scene& scene, const emu::Font* font) {
    if (scene.mode == emu::VideoBios::kMode13h) return scene.frame;
    return text_picture(scene.text, scene.text_colours, font);
}

Rendered render_scene(const Scene& scene, const emu::Font* font, Size window, Aspect aspect) {
    const Picture picture = scene_picture(scene, font);
    std::vector<Rgb> pixels = picture.rgb();
    // Drawn on the colour copy, so the indexed picture stays free of it.
    draw_cursor(pixels, picture.width, picture.height, scene.cursor);
    Rendered r;
    r.size = window;
    r.picture = fit_picture(window, picture.width, picture.height, aspect);
    // A zero or negative side gives an empty buffer, and scaling is skipped.
    r.pixels.assign(size_t(window.width > 0 ? window.width : 0) * (window.height > 0 ? window.height : 0), 0);
    if (!r.pixels.empty())
        scale_picture(pixels, picture.width, picture.height, r.picture, r.pixels.data(), window, window.width);
    return r;
}

}  // namespace display
