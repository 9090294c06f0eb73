// The text console: what DOS writes to standard output lands on the text
// screen (kept here as text) and, unless switched off, on the host's stdout.
// A switch to text mode blanks the screen. In mode 13h, while standard output
// is the screen, DOS's console device writes through the video BIOS's
// teletype instead, in colour 7, each line end as carriage return and line
// feed, so the text is drawn into the frame. As on DOS, output redirected to a
// file or a pipe is not on the screen: standard output is the screen while the
// host's standard output is a terminal, unless set otherwise.
//
// Of what went to the text screen only what makes the screen is kept (its 80
// x 25 rows and the cursor, emu/bios/text_rows.h): everything else has been streamed
// to the host, so a program may print without end in bounded memory.
//
// A write the host's standard output refuses (a full disk, a closed output)
// is not retried: the first refusal is kept for the end of the program, which
// then reports it and fails (see host_output_error).
#pragma once
#include <cstdint>
#include <string>

#include "emu/observer.h"
#include "emu/trace.h"

namespace emu {

class VideoBios;

// The error (errno) of the first write the host's standard output refused,
// 0 while none was. One for the process, as the host's standard output is.
int host_output_error();
// Keeps `error` unless an earlier one is kept.
void note_host_output_error(int error);

class Console {
public:
    explicit Console(Trace& trace) : trace_(trace) {}

    void reset();
    void echo_to_host(bool on) { echo_ = on; }

    void write(const std::string& text);
    void clear_screen() { screen_.clear(); }
    // A text that, written onto a blank screen, shows what the screen shows:
    // all that was written while it is short, at most kMostKept characters.
    const std::string& screen() const { return screen_; }

    static constexpr size_t kMostKept = 16384;

    void set_observer(Observer* o) { observer_ = o; }
    void output_to_screen(bool on) { to_screen_ = on; }
    bool output_to_screen() const { return to_screen_; }
    // The video BIOS that draws the text in mode 13h; set once by the machine.
    void draw_through(VideoBios* video) { video_ = video; }

    static constexpr uint8_t kGraphicsColour = 7;

private:
    Trace& trace_;
    std::string screen_;
    bool echo_ = true;
    bool to_screen_ = false;
    Observer* observer_ = nullptr;
    VideoBios* video_ = nullptr;
};

}  // namespace emu
