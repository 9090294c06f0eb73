#include "emu/bios/console.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "emu/bios/text_rows.h"
#include "emu/bios/video_bios.h"

namespace emu {

namespace {
int output_error = 0;
}

int host_output_error() { return output_error; }
void note_host_output_error(int error) {
    if (output_error == 0) output_error = error != 0 ? error : EIO;
}

void Console::reset() {
    screen_.clear();
    to_screen_ = isatty(STDOUT_FILENO) != 0;
}

void Console::write(const std::string& text) {
    if (observer_) observer_->entered();
    if (to_screen_ && video_ && video_->mode() == VideoBios::kMode13h) {
        for (const char c : text) {
            if (c == '\n') video_->teletype('\r', kGraphicsColour);
            video_->teletype(uint8_t(c), kGraphicsColour);
        }
    } else {
        screen_ += text;
        // Only the screen is kept: past a few screens' worth, the text is
        // brought back to the rows on the screen and the cursor.
        if (screen_.size() > kMostKept) screen_ = shortest_text_for(screen_);
    }
    trace_.console(text);
    if (echo_ && output_error == 0) {
        errno = 0;
        if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
            note_host_output_error(errno);
    }
}

}  // namespace emu
