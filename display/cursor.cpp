/*
 * Stamps a small arrow bitmap onto an RGB picture in place, each bitmap cell becoming a square
 * block of pixels whose side grows with the picture's width.
 */
#include "display/cursor.h"

namespace display {

namespace {

// 'X' outline, '.' fill, anything else shows the picture. Tip at the top left.
const char* const kArrow[] = {
    "X",          "XX",         "X.X",        "X..X",       "X...X",      "X....X",
    "X.....X",    "X......X",   "X.......X",  "X........X", "X.....XXXXX", "X..X..X",
    "X.X X..X",   "XX  X..X",   "X    X..X",  "      XX",
};

}  // namespace

void draw_cursor(std::vector<Rgb>& pixels, unsigned picture_width, unsigned picture_height, DriverCursor cursor) {
    if (!cursor.visible || cursor.in_frame || picture_width == 0) return;
    // The division gives 0 for a picture narrower than 320, hence the fallback to 1.
    const unsigned scale = picture_width / 320 ? picture_width / 320 : 1;
    // The driver counts 640 columns, so x is halved first: at scale 2, x 101 and y 50 put the tip
    // at 100, 100.
    const unsigned tip_x = unsigned(cursor.x / 2) * scale, tip_y = unsigned(cursor.y) * scale;
    const Rgb outline{0, 0, 0}, fill{255, 255, 255};
    unsigned row = 0;
    for (const char* line : kArrow) {
        for (unsigned col = 0; line[col]; ++col) {
            if (line[col] != 'X' && line[col] != '.') continue;
            for (unsigned dy = 0; dy < scale; ++dy)
                for (unsigned dx = 0; dx < scale; ++dx) {
                    const unsigned x = tip_x + col * scale + dx, y = tip_y + row * scale + dy;
                    // Cuts the arrow at the right and bottom edges; an x past the width would
                    // otherwise land in the next row.
                    if (x < picture_width && y < picture_height)
                        pixels[size_t(y) * picture_width + x] = line[col] == 'X' ? outline : fill;
                }
        }
        ++row;
    }
}

}  // namespace display
