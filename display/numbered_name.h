// Names for the screenshots the F12 key saves: gfx13-0001.png, gfx13-0002.png,
// ... in the working directory, the first number not taken.
#pragma once
#include <string>

namespace display {

std::string next_numbered_name(const std::string& folder);

}  // namespace display
