/*
 * Passes mouse states and scenes between two threads under one mutex, with a request bit raised
 * once a mouse state is queued. A scene is given out once, and a newer one replaces one not yet
 * taken.
 */
#include "display/link.h"

#include <utility>

namespace display {

namespace {
// A program that stops polling does not make the window hoard its mouse.
constexpr size_t kMostMiceWaiting = 1024;
}

void Link::post_mouse(HostMouse m) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (mice_.size() == kMostMiceWaiting) mice_.pop_front();
        mice_.push_back(m);
    }
    wanted_.fetch_or(kMouseMoved, std::memory_order_release);
}

std::optional<Scene> Link::take_scene() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!fresh_) return std::nullopt;
    fresh_ = false;
    return std::move(scene_);
}

bool Link::try_publish(Scene& scene) {
    std::unique_lock<std::mutex> lock(mutex_, std::try_to_lock);
    if (!lock.owns_lock()) return false;
    std::swap(scene_, scene);
    fresh_ = true;
    return true;
}

void Link::publish(Scene scene) {
    std::lock_guard<std::mutex> lock(mutex_);
    scene_ = std::move(scene);
    fresh_ = true;
}

std::optional<HostMouse> Link::next_mouse() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (mice_.empty()) return std::nullopt;
    HostMouse m = mice_.front();
    mice_.pop_front();
    // Only moves are merged; a button change is returned alone. With buttons 0 heard and 1, 1, 0
    // queued, three calls return the three entries in turn.
    if (m.buttons == buttons_heard_)
        while (!mice_.empty() && mice_.front().buttons == m.buttons) {
            m = mice_.front();
            mice_.pop_front();
        }
    buttons_heard_ = m.buttons;
    // The reader may have cleared the bit already, so entries left behind need it raised again.
    if (!mice_.empty()) wanted_.fetch_or(kMouseMoved, std::memory_order_release);
    return m;
}

}  // namespace display
