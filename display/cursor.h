// The mouse driver's cursor over text: an arrow drawn over the picture at the
// driver's position while the driver shows it, into the copy the window shows.
// In mode 13h the driver draws its pointer into video memory itself, as DOS
// drivers do, and nothing more is drawn here.
#pragma once
#include <vector>

#include "display/colour.h"
#include "display/picture.h"

namespace display {

// Draws the arrow with its tip at the driver's position. `picture_width` of 640
// (the text screen) doubles the arrow, so it keeps its size on the monitor.
void draw_cursor(std::vector<Rgb>& pixels, unsigned picture_width, unsigned picture_height, DriverCursor cursor);

}  // namespace display
