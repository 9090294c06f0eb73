// The display module's way in: two functions with C names that a program
// looks up after loading the module (display/attach.cpp), and the module's
// file name beside the programs.
#pragma once

namespace display {

constexpr const char* kModuleFile = "gfx13_display.so";
constexpr const char* kStartEntry = "gfx13_display_start";  // before the program's main
constexpr const char* kStopEntry = "gfx13_display_stop";    // after it, on the way out

}  // namespace display

extern "C" {
void gfx13_display_start();
void gfx13_display_stop();
}
