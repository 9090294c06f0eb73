/*
 * Queues keys and mouse states from one thread to another, and passes scenes back through a single
 * slot where a newer one replaces the older. The queues and the slot share one mutex, while the
 * request bits and shift flags are atomics. A post stores its data first and raises its bit
 * afterwards, so whoever sees the bit finds the data.
 */
#include "display/handover.h"

#include <utility>

namespace display {

namespace {
// A program that stops polling does not make the window hoard its mouse, nor
// one that stops reading the keyboard its keys (the BIOS keeps 15 anyway).
constexpr size_t kMostMiceWaiting = 1024;
constexpr size_t kMostKeysWaiting = 64;
}  // namespace

void Handover::post_key(emu::Keystroke k, bool up) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // A full queue drops the new key and keeps the older ones, the reverse of the mouse queue,
        // which gives up its oldest entry.
        if (keys_.size() < kMostKeysWaiting) keys_.push_back({k, up, shifts_.load(std::memory_order_acquire)});
    }
    wanted_.fetch_or(kKeyTyped, std::memory_order_release);
}

void Handover::post_shifts(uint8_t shift_flags) {
    shifts_.store(shift_flags, std::memory_order_release);
    wanted_.fetch_or(kKeyTyped, std::memory_order_release);
}

std::vector<Handover::KeyEvent> Handover::take_keys() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<KeyEvent> keys;
    keys.swap(keys_);
    return keys;
}

void Handover::post_mouse(HostMouse m) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (mice_.size() == kMostMiceWaiting) mice_.pop_front();
        mice_.push_back(m);
    }
    wanted_.fetch_or(kMouseMoved, std::memory_order_release);
}

std::optional<Scene> Handover::take_scene() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!fresh_) return std::nullopt;
    fresh_ = false;
    return std::move(scene_);
}

bool Handover::try_publish(Scene& scene) {
    std::unique_lock<std::mutex> lock(mutex_, std::try_to_lock);
    if (!lock.owns_lock()) return false;
    // The caller gets the previous scene back in exchange; when the lock is busy its own scene is
    // left untouched.
    std::swap(scene_, scene);
    fresh_ = true;
    return true;
}

void Handover::publish(Scene scene) {
    std::lock_guard<std::mutex> lock(mutex_);
    scene_ = std::move(scene);
    fresh_ = true;
}

std::optional<HostMouse> Handover::next_mouse(bool at_driver_call) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (mice_.empty()) return std::nullopt;
    // A changed button state stays at the front, and holds back everything behind it, until a
    // driver call.
    if (!at_driver_call && mice_.front().buttons != buttons_heard_) return std::nullopt;
    HostMouse m = mice_.front();
    mice_.pop_front();
    // With buttons 0 heard and move, move, press queued, this returns the second move and leaves
    // the press for a later call.
    if (m.buttons == buttons_heard_)
        while (!mice_.empty() && mice_.front().buttons == m.buttons) {
            m = mice_.front();
            mice_.pop_front();
        }
    buttons_heard_ = m.buttons;
    // Taking the requests cleared this bit, so it is raised again for what is still queued.
    if (!mice_.empty()) wanted_.fetch_or(kMouseMoved, std::memory_order_release);
    return m;
}

}  // namespace display
