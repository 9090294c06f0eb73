#include "display/session.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "display/png_file.h"
#include "emu/fault.h"

namespace display {

bool Session::start(const std::string& title) {
    if (settings_.window != WindowWish::none) {
        window_ = std::make_unique<Window>(handover_, title);
        std::string error;
        if (!window_->open(error)) {
            std::fprintf(stderr, "gfx13: no window (%s); running without one\n", error.c_str());
            window_.reset();
        }
    }
    // The speaker is heard while the window is open; without a sound device
    // the program runs on silent.
    if (window_ && sound_.open(emu::SpeakerWave::kSampleRate))
        listening_ = machine_.speaker.listen([this](const int16_t* samples, size_t count) { sound_.play(samples, count); });
    return window_ || !settings_.screenshot.empty();
}

void Session::save_screenshot(const Picture& picture) {
    std::string error;
    if (!write_png(settings_.screenshot, picture, error))
        std::fprintf(stderr, "gfx13: no screenshot: %s\n", error.c_str());
}

void Session::leaving_mode13h(uint8_t) {
    if (settings_.screenshot.empty()) return;
    for (unsigned i = 0; i < 256; ++i) left_registers_[i] = machine_.dac.colour(uint8_t(i));
    left_mask_ = machine_.dac.pixel_mask();
    has_left_mode13h_ = true;
}

void Session::entered() { answer_requests(false); }

// A press or release waits for the program's next call of the driver, and
// that call hears one thing: the next click, or the moves up to it.
void Session::mouse_driver_called() { answer_requests(true); }

void Session::answer_requests(bool at_driver_call) {
    if (handover_.wanted() == 0 && !at_driver_call) return;
    if (handover_.close_asked()) {
        report_closed_while_running();
        std::exit(kClosedWhileRunningStatus);
    }
    const unsigned requests = handover_.take_requests();
    if (at_driver_call || (requests & Handover::kMouseMoved)) hand_mouse_to_driver(at_driver_call);
    if (requests & Handover::kKeyTyped) {
        // The window's keys reach the program as a keyboard's codes, through
        // the keyboard controller and IRQ 1; the shift flags are the host's,
        // each key's as they stood when it went (a program that comes late
        // for its keys must not see a later Shift on an earlier key), then
        // as they stand now.
        for (const Handover::KeyEvent& e : handover_.take_keys()) {
            machine_.keyboard.set_shift_flags(e.shifts);
            machine_.key_goes(e.key, e.up);
            machine_.delivery.deliver_due();
        }
        machine_.keyboard.set_shift_flags(handover_.shifts());
        machine_.delivery.deliver_due();
    }
    if (requests & Handover::kFrameDue) {
        Scene scene = take_scene(machine_);
        if (!handover_.try_publish(scene)) handover_.ask_for_frame();
    }
}

void Session::hand_mouse_to_driver(bool at_driver_call) {
    if (const std::optional<HostMouse> mouse = handover_.next_mouse(at_driver_call))
        machine_.mouse.host_mouse(mouse->at.x, mouse->at.y, mouse->buttons);
}

// A program paced by the retrace may never ask the machine for anything else:
// its frame goes to the window here, once a refresh, as a VGA would scan it.
void Session::retrace_began() {
    if (!window_) return;
    Scene scene = take_scene(machine_);
    handover_.try_publish(scene);
}

// With a window open a key can still come: the program waits for it as on a
// PC, and the window stays live meanwhile (a close still stops the program).
bool Session::wait_for_keystroke() {
    if (!window_) return false;
    while (machine_.keyboard.buffered() == 0) {
        entered();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

void Session::finish() {
    if (machine_.observer() == this) machine_.attach(nullptr);
    if (!settings_.screenshot.empty()) {
        if (machine_.video.mode() == emu::VideoBios::kMode13h)
            save_screenshot(mode13h_picture(machine_));
        else if (has_left_mode13h_) {
            Picture left = mode13h_picture(machine_);
            for (unsigned i = 0; i < 256; ++i) left.colours[i] = left_registers_[i & left_mask_];
            save_screenshot(left);
        }
    }
    if (listening_) machine_.speaker.stop_listening(listening_);
    listening_ = 0;
    sound_.close();
    if (window_) {
        handover_.publish(take_scene(machine_));
        window_->program_ended(settings_.window == WindowWish::close_at_end || emu::ending_on_fault());
        window_.reset();
    }
}

}  // namespace display
