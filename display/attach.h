// The host start-up's way in: looks at GFX13_DISPLAY and GFX13_SCREENSHOT and,
// when either asks for something, attaches the display to the machine. With
// neither set it does nothing at all (no window library is started).
#pragma once

namespace display {

void attach_from_environment();  // before the program's main
void detach();                   // after it, on the way out

}  // namespace display
