// The machine's speaker through the host's sound device while a window is
// open: the samples as the machine makes them (emu/chips/speaker_wave.h), queued
// for SDL's audio device. Sound that falls too far behind (a program that ran
// ahead of real time) is dropped, so that what is heard keeps up with the
// picture.
#pragma once
#include <cstddef>
#include <cstdint>

namespace display {

class SpeakerSound {
public:
    SpeakerSound() = default;
    SpeakerSound(const SpeakerSound&) = delete;
    SpeakerSound& operator=(const SpeakerSound&) = delete;
    ~SpeakerSound() { close(); }

    // false if the host has no sound device to play on.
    bool open(unsigned sample_rate);
    void play(const int16_t* samples, size_t count);
    void close();

private:
    uint32_t device_ = 0;
    unsigned sample_rate_ = 0;
};

}  // namespace display
