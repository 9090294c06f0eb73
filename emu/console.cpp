#include "emu/console.h"

#include <cstdio>

namespace emu {

void Console::write(const std::string& text) {
    if (observer_) observer_->entered();
    screen_ += text;
    trace_.console(text);
    if (echo_) {
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
    }
}

}  // namespace emu
