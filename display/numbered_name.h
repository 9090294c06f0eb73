// The screenshots the F12 key saves: gfx13-0001.png, gfx13-0002.png, ... in
// the working directory, under the first number not taken. The number is
// claimed in one step with the finished file (a link never replaces), so a
// shot never overwrites another, also when other programs save into the
// same folder at the same time; with all of 0001 to 9999 taken it says so.
#pragma once
#include <string>

#include "display/picture.h"

namespace display {

constexpr unsigned kLastShotNumber = 9999;

std::string numbered_name(const std::string& folder, unsigned number);
// true and the name taken in `saved`; otherwise `error` says why.
bool save_numbered_png(const std::string& folder, const Picture& picture, std::string& saved, std::string& error);

}  // namespace display
