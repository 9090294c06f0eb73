// How long an example runs and how it waits: in frames of the 70 Hz display,
// counted by waiting for the vertical retrace, so an example runs alike on the
// host and on DOS, and a test can stop it after an exact number of frames.
// Nothing here needs a clock or a C library: a DOS program has neither.
#pragma once
#include <stdint.h>

#include "gfx13/gfx13.h"
#include "keyboard/keyboard.h"
#include "mouse/mouse.h"

namespace examples {

constexpr unsigned kFramesPerSecond = 70;
// A run with no limit of its own: ends on the user's word. "--frames 0" is
// never that: it is no frames at all, in every example.
constexpr unsigned kEndless = ~0u;

// Whole digits of `text` as a number; false if it holds anything else or
// nothing, or would not fit.
inline bool parse_digits(const char* text, unsigned& value) {
    value = 0;
    if (!text || !*text) return false;
    for (; *text; ++text) {
        if (*text < '0' || *text > '9' || value > 100000000u) return false;
        value = value * 10 + unsigned(*text - '0');
    }
    return true;
}

// Seconds with up to three decimals ("5", "0.5", "2.25") as a number of frames.
inline bool parse_seconds(const char* text, unsigned& frames) {
    unsigned whole = 0, thousandths = 0, scale = 100;
    if (!text || !*text || *text == '.') return false;
    for (; *text && *text != '.'; ++text) {
        if (*text < '0' || *text > '9' || whole > 1000000u) return false;
        whole = whole * 10 + unsigned(*text - '0');
    }
    if (*text == '.')
        for (++text; *text; ++text) {
            if (*text < '0' || *text > '9') return false;
            thousandths += unsigned(*text - '0') * scale;
            scale /= 10;
        }
    frames = whole * kFramesPerSecond + thousandths * kFramesPerSecond / 1000;
    return true;
}

inline bool same_text(const char* a, const char* b) {
    while (*a && *a == *b) ++a, ++b;
    return *a == *b;
}

// The run's length from the command line: "--frames N" for exactly N frames,
// else a first argument of seconds, else `otherwise` frames (kEndless: until
// the user ends it).
inline unsigned frames_argument(int argc, char** argv, unsigned otherwise) {
    unsigned frames = 0;
    if (argc >= 3 && same_text(argv[1], "--frames") && parse_digits(argv[2], frames)) return frames;
    if (argc >= 2 && parse_seconds(argv[1], frames)) return frames;
    return otherwise;
}

inline bool mouse_clicked() {
    mouse_poll();
    return mouse_present && (mouse_left || mouse_right || mouse_middle);
}

// A key was pressed (and is taken, so it is not left for the shell) or a
// mouse button is down.
inline bool key_or_click() {
    if (key_waiting()) {
        read_key();
        return true;
    }
    return mouse_clicked();
}

// Waits `frames` retraces, or until a key or a mouse button. true if one came.
inline bool pause_for_input(unsigned frames) {
    for (unsigned i = 0; i < frames; ++i) {
        wait_retrace();
        if (key_or_click()) return true;
    }
    return false;
}

}  // namespace examples
