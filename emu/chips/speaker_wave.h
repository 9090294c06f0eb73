// The PC speaker as sound: the cone follows counter 2's output while port 61h
// gates the counter (bit 0) and lets its output through (bit 1); otherwise it
// rests. Sampled at 44,100 Hz in the machine's time, as 16-bit mono samples
// handed to whoever listens (a WAV file, the window's sound device). The
// samples are made as time passes: up to each change of counter 2 or port
// 61h, at the program's entries into the machine, and at the end.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "emu/chips/interval_timer.h"
#include "emu/chips/system_control_port.h"
#include "emu/clock.h"

namespace emu {

class SpeakerWave {
public:
    static constexpr unsigned kSampleRate = 44100;
    static constexpr int16_t kLevel = 8000;
    using Listener = std::function<void(const int16_t* samples, size_t count)>;

    SpeakerWave(const Clock& clock, const IntervalTimer& timer, const SystemControlPort& port)
        : clock_(clock), timer_(timer), port_(port) {}

    // Nobody listens; a listener added later hears from then on.
    void reset() { listeners_.clear(); }
    // Returns the listener's number, for stop_listening.
    unsigned listen(Listener l);
    void stop_listening(unsigned number);
    bool heard() const { return !listeners_.empty(); }

    // The samples up to now (before a change of the speaker's state).
    void catch_up();
    // At most every `every` nanoseconds of machine time, for a live listener.
    void catch_up_every(int64_t every) {
        if (!listeners_.empty() && clock_.monotonic_nanos() - last_catch_up_ >= every) catch_up();
    }

    // The clock's time source changed: the sound goes on from now, as if no
    // time had passed.
    void continue_from_now();

    // The level the cone is at at a time of the PIT clock.
    int16_t level_at(int64_t pit_ticks) const;

private:
    const Clock& clock_;
    const IntervalTimer& timer_;
    const SystemControlPort& port_;
    struct Listening {
        unsigned number;
        Listener listener;
    };
    std::vector<Listening> listeners_;
    unsigned next_number_ = 1;
    int64_t origin_ = 0;      // nanoseconds of sample 0
    int64_t next_sample_ = 0;  // the first sample not made yet
    int64_t last_catch_up_ = 0;
    std::vector<int16_t> block_;
};

}  // namespace emu
