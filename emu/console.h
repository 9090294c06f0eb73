// The text console: what DOS writes to standard output lands on the text
// screen (kept here as text) and, unless switched off, on the host's stdout.
// A switch to text mode blanks the screen.
#pragma once
#include <string>

#include "emu/observer.h"
#include "emu/trace.h"

namespace emu {

class Console {
public:
    explicit Console(Trace& trace) : trace_(trace) {}

    void reset() { screen_.clear(); }
    void echo_to_host(bool on) { echo_ = on; }

    void write(const std::string& text);
    void clear_screen() { screen_.clear(); }
    const std::string& screen() const { return screen_; }

    void set_observer(Observer* o) { observer_ = o; }

private:
    Trace& trace_;
    std::string screen_;
    bool echo_ = true;
    Observer* observer_ = nullptr;
};

}  // namespace emu
