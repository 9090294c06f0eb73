#include "display/window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "display/numbered_name.h"
#include "display/pc_scan_codes.h"
#include "display/png_file.h"
#include "display/render.h"

namespace display {

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kFramePeriod = std::chrono::nanoseconds(1000000000 / 70);
// How long a program that never enters the machine gets to notice a closed window.
constexpr auto kCloseGrace = std::chrono::seconds(1);

void present(SDL_Window* window, const Rendered& r) {
    SDL_Surface* target = SDL_GetWindowSurface(window);
    if (!target) return;
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(r.pixels.data()), r.size.width,
                                                              r.size.height, 32, r.size.width * 4,
                                                              SDL_PIXELFORMAT_RGB888);
    if (!source) return;
    SDL_BlitSurface(source, nullptr, target, nullptr);
    SDL_FreeSurface(source);
    SDL_UpdateWindowSurface(window);
}

void save_numbered(const Scene& scene, const emu::Font* font) {
    std::string name, error;
    if (save_numbered_png("", scene_picture(scene, font), name, error))
        std::fprintf(stderr, "gfx13: saved %s\n", name.c_str());
    else
        std::fprintf(stderr, "gfx13: no screenshot: %s\n", error.c_str());
}

// X reports its errors through process-wide callbacks, and by default ends the
// process on either kind: a failed request (after printing it) or a broken
// connection (exit(1) from whichever thread noticed). Here both end the window
// only: the callbacks note what happened and return, Xlib's exit is replaced
// by one that returns too (the connection is then marked dead, and every later
// call on it returns at once), and the window's loop sees the note and leaves.
// One window per process, so the notes are one per process.
std::atomic<bool> x_connection_lost{false};
std::atomic<bool> x_request_failed{false};
char x_error_text[160];  // set once, by whichever callback comes first

int note_x_error(Display* d, XErrorEvent* e) {
    if (!x_request_failed.exchange(true)) XGetErrorText(d, e->error_code, x_error_text, sizeof x_error_text);
    return 0;
}

int note_x_connection_lost(Display*) {
    x_connection_lost = true;
    return 0;  // Xlib goes on to the exit handler below
}

void stay_after_x_connection_lost(Display*, void*) { x_connection_lost = true; }

void catch_x_errors() {
    XSetErrorHandler(note_x_error);
    XSetIOErrorHandler(note_x_connection_lost);
}

void catch_x_errors_of(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    catch_x_errors();  // again: SDL may have put its own in place while it opened the display
    XSetIOErrorExitHandler(info.info.x11.display, stay_after_x_connection_lost, nullptr);
}

// Why the window has to go, if X says so; empty while all is well.
std::string x_trouble() {
    if (x_connection_lost) return "the connection to the X server broke";
    if (x_request_failed) return std::string("X error: ") + x_error_text;
    return "";
}

// Only a display server has someone to look at the window: SDL's headless and
// console drivers would open one nobody sees, and wait for a key nobody presses.
std::string display_servers() {
    std::string list;
    if (const char* d = std::getenv("DISPLAY"); d && *d) list = "x11";
    if (const char* w = std::getenv("WAYLAND_DISPLAY"); w && *w) list += list.empty() ? "wayland" : ",wayland";
    return list;
}

}  // namespace

void report_closed_while_running() {
    std::fflush(stdout);
    std::fprintf(stderr, "gfx13: the window was closed while the program was running; stopped it\n");
    std::fflush(stderr);
}

Window::~Window() {
    stop_ = true;
    end_thread();
}

void Window::end_thread() {
    if (!thread_.joinable()) return;
    // Never on the window's own thread, which cannot wait for itself.
    if (thread_.get_id() == std::this_thread::get_id())
        thread_.detach();
    else
        thread_.join();
}

void Window::set_state(State s) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        state_ = s;
    }
    changed_.notify_all();
}

bool Window::open(std::string& error) {
    thread_ = std::thread([this] { run(); });
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return state_ != State::starting; });
    if (state_ == State::failed) {
        error = error_;
        lock.unlock();
        thread_.join();
        return false;
    }
    return true;
}

void Window::program_ended(bool close_now) {
    ended_ = true;
    if (!close_now) {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return state_ != State::open; });
    }
    stop_ = true;
    end_thread();
}

void Window::run() {
    // The program keeps its own signal handling; the window only reads the display.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const std::string servers = display_servers();
    if (servers.empty()) {
        error_ = "no display server: neither DISPLAY nor WAYLAND_DISPLAY is set";
        set_state(State::failed);
        return;
    }
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, servers.c_str(), SDL_HINT_OVERRIDE);
    // The picture is scaled here, into the window's own pixels: no GPU renderer
    // (which would also make SDL re-create the window under a new id).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    x_connection_lost = false;
    x_request_failed = false;
    catch_x_errors();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error_ = std::string("no display server: ") + SDL_GetError();
        set_state(State::failed);
        return;
    }
    Aspect aspect = Aspect::monitor_4_3;
    const Size initial = default_window_size(aspect);
    SDL_Window* window = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, initial.width,
                                          initial.height, SDL_WINDOW_RESIZABLE);
    if (!window) {
        error_ = SDL_GetError();
        SDL_Quit();
        set_state(State::failed);
        return;
    }
    catch_x_errors_of(window);
    std::string font_error;
    const std::optional<emu::Font> font = emu::load_console_font(font_error);
    if (!font) std::fprintf(stderr, "gfx13: the text screen stays blank: %s\n", font_error.c_str());
    const emu::Font* font_ptr = font ? &*font : nullptr;
    set_state(State::open);

    Scene scene;
    scene.mode = 0xFF;  // nothing shown yet
    Rect picture;
    bool dirty = true;
    uint16_t buttons = 0;
    std::optional<Clock::time_point> closed_at;
    auto next_frame = Clock::now();

    auto post_mouse = [&](int x, int y) { handover_.post_mouse({driver_point(x, y, picture), buttons}); };
    auto dismiss = [&] { set_state(State::dismissed); };

    std::string trouble;
    while (!stop_) {
        if (trouble = x_trouble(); !trouble.empty()) break;
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
            case SDL_QUIT:
                if (!closed_at) closed_at = Clock::now();
                handover_.ask_to_close();
                dismiss();
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_EXPOSED)
                    dirty = true;
                break;
            // Each key with the shift keys as they stood when it went (the
            // event's own), not as they stand when the event is read: a window
            // that reads late would put a later Shift on an earlier key.
            case SDL_KEYUP:
                handover_.post_shifts(pc_shift_flags(e.key.keysym.mod));
                // Let go: the break code, so that a program's table of held keys sees it.
                if (e.key.keysym.sym != SDLK_F11 && e.key.keysym.sym != SDLK_F12 && !ended_)
                    if (auto k = pc_keystroke(e.key.keysym.scancode, e.key.keysym.mod)) handover_.post_key(*k, true);
                break;
            case SDL_KEYDOWN:
                handover_.post_shifts(pc_shift_flags(e.key.keysym.mod));
                if (e.key.keysym.sym != SDLK_F11 && e.key.keysym.sym != SDLK_F12 && !ended_) {
                    // The program's keys, repeats included, as a PC's typematic sends them.
                    if (auto k = pc_keystroke(e.key.keysym.scancode, e.key.keysym.mod)) handover_.post_key(*k);
                    break;
                }
                if (e.key.repeat) break;
                if (e.key.keysym.sym == SDLK_F11) {
                    aspect = aspect == Aspect::monitor_4_3 ? Aspect::square_pixels : Aspect::monitor_4_3;
                    dirty = true;
                } else if (e.key.keysym.sym == SDLK_F12) {
                    save_numbered(scene, font_ptr);
                } else if (ended_) {
                    dismiss();
                }
                break;
            case SDL_MOUSEMOTION: post_mouse(e.motion.x, e.motion.y); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                const uint8_t b = e.button.button;  // another button is no bit of the driver's
                const uint16_t bit = driver_buttons(b == SDL_BUTTON_LEFT, b == SDL_BUTTON_RIGHT, b == SDL_BUTTON_MIDDLE);
                buttons = e.type == SDL_MOUSEBUTTONDOWN ? uint16_t(buttons | bit) : uint16_t(buttons & ~bit);
                post_mouse(e.button.x, e.button.y);
                break;
            }
            default: break;
            }
        }

        const auto now = Clock::now();
        if (closed_at && !ended_ && now - *closed_at > kCloseGrace) {
            // The program has not entered the machine since: stop it from here.
            report_closed_while_running();
            std::_Exit(kClosedWhileRunningStatus);
        }
        if (now >= next_frame) {
            if (!ended_) handover_.ask_for_frame();
            next_frame += kFramePeriod;
            if (next_frame < now) next_frame = now + kFramePeriod;
        }
        if (std::optional<Scene> fresh = handover_.take_scene(); fresh && !(*fresh == scene)) {
            scene = std::move(*fresh);
            dirty = true;
        }
        if (dirty && !closed_at) {
            int w = 0, h = 0;
            SDL_GetWindowSize(window, &w, &h);
            const Rendered r = render_scene(scene, font_ptr, {w, h}, aspect);
            picture = r.picture;
            present(window, r);
            SDL_ShowCursor(scene.cursor.visible ? SDL_DISABLE : SDL_ENABLE);
            dirty = false;
        }
        const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next_frame - Clock::now()).count();
        SDL_WaitEventTimeout(nullptr, int(wait < 1 ? 1 : wait));
    }
    if (!trouble.empty()) {
        // The program goes on without the window, or, waiting at its end for
        // a key, ends now.
        std::fprintf(stderr, "gfx13: the window is gone (%s); %s\n", trouble.c_str(),
                     ended_ ? "the program has ended" : "running on without it");
        dismiss();
    }
    // A dead connection is left as it is: closing it (or the window on it)
    // waits on it, and SDL keeps more connections than the one whose exit
    // was replaced, each of which would end the process when flushed. SDL's
    // state stays where SDL keeps it; only this thread's own part goes.
    if (x_connection_lost) {
        SDL_TLSCleanup();
        return;
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
}

}  // namespace display
