// Pictures as indexed PNG files: one PNG pixel per picture index, the picture's
// colours (6-bit DAC values brought to 8 bits) as the PNG palette.
//
// A file is never seen half-written: it is written under a temporary name in
// the same folder and renamed over the target only when complete.
#pragma once
#include <string>

#include "display/picture.h"

namespace display {

// true when the file is in place; otherwise `error` says why and nothing is left behind.
bool write_png(const std::string& path, const Picture& picture, std::string& error);

}  // namespace display
