#include "display/monitor.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "display/png_file.h"

namespace display {

bool Monitor::start(const std::string& title) {
    if (settings_.window != WindowWish::none) {
        window_ = std::make_unique<Window>(link_, title);
        std::string error;
        if (!window_->open(error)) {
            std::fprintf(stderr, "gfx13: no window (%s); running without one\n", error.c_str());
            window_.reset();
        }
    }
    return window_ || !settings_.screenshot.empty();
}

void Monitor::save_screenshot() {
    std::string error;
    if (!write_png(settings_.screenshot, mode13h_picture(machine_), error))
        std::fprintf(stderr, "gfx13: no screenshot: %s\n", error.c_str());
}

void Monitor::leaving_mode13h(uint8_t) {
    if (!settings_.screenshot.empty()) save_screenshot();
}

void Monitor::entered() { answer_requests(false); }

// A press or release waits for the program's next call of the driver, and
// that call hears one thing: the next click, or the moves up to it.
void Monitor::mouse_driver_called() { answer_requests(true); }

void Monitor::answer_requests(bool at_driver_call) {
    if (link_.wanted() == 0 && !at_driver_call) return;
    if (link_.close_asked()) {
        report_closed_while_running();
        std::exit(kClosedWhileRunningStatus);
    }
    const unsigned requests = link_.take_requests();
    if (at_driver_call || (requests & Link::kMouseMoved)) hand_mouse_to_driver(at_driver_call);
    if (requests & Link::kKeyTyped) {
        machine_.keyboard.set_shift_flags(link_.shifts());
        for (emu::Keystroke k : link_.take_keys()) machine_.keyboard.type(k);
    }
    if (requests & Link::kFrameDue) {
        Scene scene = take_scene(machine_);
        if (!link_.try_publish(scene)) link_.ask_for_frame();
    }
}

void Monitor::hand_mouse_to_driver(bool at_driver_call) {
    if (const std::optional<HostMouse> mouse = link_.next_mouse(at_driver_call))
        machine_.mouse.host_mouse(mouse->at.x, mouse->at.y, mouse->buttons);
}

// A program paced by the retrace may never ask the machine for anything else:
// its frame goes to the window here, once a refresh, as a VGA would scan it.
void Monitor::retrace_began() {
    if (!window_) return;
    Scene scene = take_scene(machine_);
    link_.try_publish(scene);
}

// With a window open a key can still come: the program waits for it as on a
// PC, and the window stays live meanwhile (a close still stops the program).
bool Monitor::wait_for_keystroke() {
    if (!window_) return false;
    while (machine_.keyboard.buffered() == 0) {
        entered();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

void Monitor::finish() {
    if (machine_.observer() == this) machine_.attach(nullptr);
    if (!settings_.screenshot.empty() && machine_.video.mode() == emu::VideoBios::kMode13h) save_screenshot();
    if (window_) {
        link_.publish(take_scene(machine_));
        window_->program_ended(settings_.window == WindowWish::close_at_end);
        window_.reset();
    }
}

}  // namespace display
