// What the user asks of the display, from two environment variables:
//   GFX13_DISPLAY=window        a window onto the machine, left open at the end
//   GFX13_DISPLAY=window:close  the same, closed as soon as the program ends
//   GFX13_SCREENSHOT=<file>     the last mode 13h picture of the run as a PNG
// Unset or empty means no. A value not understood is reported and ignored.
#pragma once
#include <string>
#include <vector>

namespace display {

enum class WindowWish { none, keep_open_at_end, close_at_end };

struct Settings {
    WindowWish window = WindowWish::none;
    std::string screenshot;           // empty: none
    std::vector<std::string> problems;  // one line each, for standard error

    bool anything() const { return window != WindowWish::none || !screenshot.empty(); }
};

Settings read_settings(const char* display_value, const char* screenshot_value);
Settings settings_from_environment();

}  // namespace display
