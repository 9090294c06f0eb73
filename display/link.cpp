#include "display/link.h"

#include <utility>

namespace display {

void Link::post_mouse(HostMouse m) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        mouse_ = m;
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

HostMouse Link::mouse() {
    std::lock_guard<std::mutex> lock(mutex_);
    return mouse_;
}

}  // namespace display
