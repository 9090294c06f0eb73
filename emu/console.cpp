/*
 * Puts DOS text either on the kept text screen or into the mode 13h frame, then passes it to the
 * trace and, with echo on, to the host.
 */
#include "emu/console.h"

#include <unistd.h>

#include <cstdio>

#include "emu/video_bios.h"

namespace emu {

// Echo, observer and video BIOS stay as set.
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
    }
    trace_.console(text);
    if (echo_) {
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
    }
}

}  // namespace emu
