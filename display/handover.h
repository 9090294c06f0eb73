// Where the program's thread and the window's thread meet. The window asks
// (a frame is due, the mouse moved, the user closed the window) by setting
// bits; the program's thread answers the next time it enters the machine,
// where it may read and change the machine safely. Pictures and the mouse
// cross under a mutex that either side holds only to move a few values, and
// the program's side never waits for it: when the window holds it, the frame
// goes out at the next visit instead.
#pragma once
#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

#include "display/picture.h"
#include "display/pointer.h"
#include "emu/bios/keystrokes.h"

namespace display {

struct HostMouse {
    DriverPoint at;
    uint16_t buttons = 0;
};

class Handover {
public:
    enum : unsigned { kFrameDue = 1, kMouseMoved = 2, kCloseAsked = 4, kKeyTyped = 8 };

    // The window's side.
    void ask_for_frame() { wanted_.fetch_or(kFrameDue, std::memory_order_release); }
    void post_mouse(HostMouse m);
    // A key typed in the window, and the shift keys and locks as they are now.
    // A key going down (repeats included) or, with `up`, coming up.
    void post_key(emu::Keystroke k, bool up = false);
    void post_shifts(uint8_t shift_flags);
    void ask_to_close() { wanted_.fetch_or(kCloseAsked, std::memory_order_release); }
    bool close_asked() const { return (wanted_.load(std::memory_order_acquire) & kCloseAsked) != 0; }
    // The newest scene the program has handed over, once.
    std::optional<Scene> take_scene();

    // The program's side. wanted() costs one plain load, so the machine may
    // ask it on every visit.
    unsigned wanted() const { return wanted_.load(std::memory_order_relaxed); }
    // Takes the frame and mouse requests (a close request stays up for the window to see).
    unsigned take_requests() { return wanted_.fetch_and(kCloseAsked, std::memory_order_acquire); }
    // false when the window holds the lock just now: ask again later.
    bool try_publish(Scene& scene);
    // Hands over a scene even if it has to wait: for the end of the program.
    void publish(Scene scene);
    // The mouse as the driver should hear it now. Moves are taken together, but
    // a press or release is handed over on a visit of its own, where it
    // happened, and only when `at_driver_call` (the program is calling the
    // driver): a program polling the driver sees every click, however quickly
    // the window passed them on and however often it enters the machine
    // between two polls. nullopt when nothing is waiting or may be taken now.
    std::optional<HostMouse> next_mouse(bool at_driver_call);
    // The keys gone down and up since the last call, oldest first.
    struct KeyEvent {
        emu::Keystroke key;
        bool up;
        uint8_t shifts;  // the host's shift flags as they stood when the key went
    };
    std::vector<KeyEvent> take_keys();
    uint8_t shifts() const { return shifts_.load(std::memory_order_acquire); }

private:
    std::atomic<unsigned> wanted_{0};
    std::mutex mutex_;
    Scene scene_;
    bool fresh_ = false;
    std::deque<HostMouse> mice_;
    uint16_t buttons_heard_ = 0;
    std::vector<KeyEvent> keys_;
    std::atomic<uint8_t> shifts_{0};
};

}  // namespace display
