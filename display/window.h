// The window onto the machine (SDL2). It lives on a thread of its own: it
// scans the newest scene out at the VGA's 70 Hz, asks the program's thread for
// the next one, and turns the host mouse, keys and the close button into
// requests through the hand-over. It never touches the machine itself.
//
// An X error or a lost connection to the X server ends the window and only the
// window, with one line on standard error.
//
// Keys: F11 switches between a 4:3 monitor and square pixels, F12 saves a
// numbered screenshot. Every other key goes to the emulated keyboard while
// the program runs; once it has ended any other key, or closing the window,
// lets it go.
#pragma once
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "display/handover.h"

namespace display {

// Exit status and message when the user closes the window while the program runs.
constexpr int kClosedWhileRunningStatus = 2;
void report_closed_while_running();

class Window {
public:
    Window(Handover& handover, std::string title) : handover_(handover), title_(std::move(title)) {}
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Starts the thread and waits until the window is up; false and `error` if it cannot be.
    bool open(std::string& error);
    // The program has ended and handed over its last scene. Unless told to
    // close at once, waits until the user closes the window or presses a key.
    void program_ended(bool close_now);

private:
    enum class State { starting, open, failed, dismissed };
    void run();
    void set_state(State s);
    void end_thread();

    Handover& handover_;
    std::string title_;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    State state_ = State::starting;
    std::string error_;
    std::atomic<bool> ended_{false};
    std::atomic<bool> stop_{false};
};

}  // namespace display
