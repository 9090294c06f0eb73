/*
 * Turns the two environment values into Settings without ever failing: an unknown display value
 * leaves the window at none and adds a line to problems.
 */
#include "display/settings.h"

#include <cstdlib>
#include <string_view>

#include "display/escaped.h"

namespace display {

Settings read_settings(const char* display_value, const char* screenshot_value) {
    Settings s;
    // An unset variable arrives as null, which a string_view cannot be built from.
    const std::string_view d = display_value ? display_value : "";
    if (d == "window") {
        s.window = WindowWish::keep_open_at_end;
    } else if (d == "window:close") {
        s.window = WindowWish::close_at_end;
    } else if (!d.empty()) {
        s.problems.push_back("gfx13: GFX13_DISPLAY=\"" + escaped(d) +
                             "\" is not understood (use window or window:close); running without a window");
    }
    if (screenshot_value) s.screenshot = screenshot_value;
    return s;
}

Settings settings_from_environment() {
    return read_settings(std::getenv("GFX13_DISPLAY"), std::getenv("GFX13_SCREENSHOT"));
}

}  // namespace display
