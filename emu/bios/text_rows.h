// Text mode 3's screen as the console fills it: 80 columns, 25 rows; a line
// wraps when a character comes after column 80, "\n" starts a new row,
// "\r" goes back to column 0, and the screen scrolls up past row 25. One copy
// of these rules for the console, which keeps no more text than makes its
// screen, and the display, which draws it.
#pragma once
#include <string>
#include <vector>

namespace emu {

constexpr unsigned kTextColumns = 80, kTextRows = 25;

struct TextScreen {
    std::vector<std::string> rows;  // 1 to 25, each as long as it was written (at most 80)
    unsigned column = 0;            // where the next character goes on the last row (80: past its end)
};

// The screen after `text` was written onto a blank one.
TextScreen text_screen_after(const std::string& text);

// A text that leaves the same screen and the same cursor as `text` did when
// written onto a blank one, and is at most about 25 rows of 80 long.
std::string shortest_text_for(const std::string& text);

}  // namespace emu
