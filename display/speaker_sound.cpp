/*
 * Queues mono 16-bit samples on an SDL audio device; while device_ is 0, play and close do
 * nothing, so close can be repeated.
 */
#include "display/speaker_sound.h"

#include <SDL.h>

namespace display {

namespace {

// At most this much sound waits to be played: a quarter of a second.
constexpr unsigned kMostQueuedDivisor = 4;

}  // namespace

bool SpeakerSound::open(unsigned sample_rate) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{};
    want.freq = int(sample_rate);
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device_ == 0) {
        // Undone here because close returns early while device_ is 0.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    sample_rate_ = sample_rate;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SpeakerSound::play(const int16_t* samples, size_t count) {
    if (device_ == 0) return;
    // In bytes: 48000 samples a second would give 48000 * 2 / 4 = 24000.
    const uint32_t most = uint32_t(sample_rate_ * sizeof(int16_t) / kMostQueuedDivisor);
    // Drops the whole block; one queued just under the limit may still overshoot it.
    if (SDL_GetQueuedAudioSize(device_) > most) return;
    SDL_QueueAudio(device_, samples, uint32_t(count * sizeof(int16_t)));
}

void SpeakerSound::close() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_ = 0;
}

}  // namespace display
