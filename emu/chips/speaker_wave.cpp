/*
 * Turns the speaker's state into samples after the fact: catch_up makes those due since its last
 * run from the state as it stands, so it must run before the timer or port changes. Sample times
 * are computed from origin_ and the sample number, so rounding errors do not add up.
 */
#include "emu/chips/speaker_wave.h"

#include "pc/constants.h"

namespace emu {

unsigned SpeakerWave::listen(Listener l) {
    if (listeners_.empty()) {
        origin_ = last_catch_up_ = clock_.monotonic_nanos();
        next_sample_ = 0;
    }
    listeners_.push_back({next_number_, std::move(l)});
    return next_number_++;
}

void SpeakerWave::stop_listening(unsigned number) {
    // The leaving listener still gets its samples up to now.
    catch_up();
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
        if (it->number == number) {
            listeners_.erase(it);
            return;
        }
}

void SpeakerWave::continue_from_now() {
    const int64_t made = int64_t(__int128(next_sample_) * Clock::kNanosPerSecond / kSampleRate);
    // Puts the next sample at the present: after 44,100 samples the origin lies one second back.
    origin_ = clock_.monotonic_nanos() - made;
    last_catch_up_ = clock_.monotonic_nanos();
}

int16_t SpeakerWave::level_at(int64_t ticks) const {
    if (!port_.speaker_data() || !port_.speaker_gate()) return 0;
    return timer_.output_at(2, ticks) ? kLevel : int16_t(-kLevel);
}

void SpeakerWave::catch_up() {
    if (listeners_.empty()) return;
    const int64_t now = clock_.monotonic_nanos();
    last_catch_up_ = now;
    // Sample n is at origin + n / rate seconds; every one before now is made.
    const int64_t end = int64_t(__int128(now - origin_) * kSampleRate / Clock::kNanosPerSecond) + 1;
    // Calls within one sample period make nothing new. 50,000 ns after the origin, end is 3:
    // samples 0 to 2.
    if (end <= next_sample_) return;
    block_.clear();
    block_.reserve(size_t(end - next_sample_));
    for (int64_t n = next_sample_; n < end; ++n) {
        const int64_t nanos = origin_ + int64_t(__int128(n) * Clock::kNanosPerSecond / kSampleRate);
        const int64_t ticks = int64_t(__int128(nanos) * PIT_TICKS_PER_SECOND / Clock::kNanosPerSecond);
        block_.push_back(level_at(ticks));
    }
    next_sample_ = end;
    for (const Listening& l : listeners_) l.listener(block_.data(), block_.size());
}

}  // namespace emu
