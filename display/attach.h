// Attaches the display to every program that links a target's library, and
// costs nothing when nobody looks: only when GFX13_DISPLAY or GFX13_SCREENSHOT
// asks for something is the display module (the window and screenshot
// libraries) loaded, from beside the program, and started through the host
// platform's run observer. A module that cannot be loaded is reported in one
// line and the program runs on headless.
#pragma once
#include <string>

namespace display {

// Whether the environment asks the display for anything (either variable set
// and not empty).
bool display_asked();

// Where the module is: beside the program, or else where the build put it.
std::string module_path();

struct ModuleEntries {
    void (*start)() = nullptr;
    void (*stop)() = nullptr;
    bool loaded() const { return start != nullptr && stop != nullptr; }
};

// Loads the module at `path` (never unloaded) and finds its two entries;
// without them, both are null and one line on standard error says why.
ModuleEntries load_module(const std::string& path);

}  // namespace display
