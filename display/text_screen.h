// Text mode 3 as the monitor shows it: 80 x 25 character cells of 8 x 16
// dots, 640 x 400 in all. What the program printed fills it line by line:
// a line wraps after column 80 and the screen scrolls up past row 25.
#pragma once
#include <string>
#include <vector>

#include "display/picture.h"
#include "emu/bios/psf_font.h"

namespace display {

constexpr unsigned kTextColumns = 80, kTextRows = 25;  // as emu/bios/text_rows.h fills them

// The rows on the screen after `text` was written to a blank one, each padded to 80.
std::vector<std::string> text_rows(const std::string& text);

// The screen in the colours of attribute 07h (light grey on black): index 7
// for a lit dot, 0 for the rest, shown through `colours` (the DAC).
Picture text_picture(const std::string& text, const std::array<emu::DacColour, 256>& colours, const emu::Font* font);

}  // namespace display
