// An X server of the test's own (Xvfb on a free display number), programs run
// against it, and the pointer driven with xdotool, as a user would.
#pragma once
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace xtest {

inline bool exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// A display number is taken while its lock names a live process. A server
// killed outright leaves its lock and socket behind; Xvfb clears such a stale
// pair itself when it starts on the number, so a dead owner frees it.
inline bool display_taken(int n) {
    const std::string lock_path = "/tmp/.X" + std::to_string(n) + "-lock";
    if (!exists(lock_path)) return exists("/tmp/.X11-unix/X" + std::to_string(n));
    std::ifstream lock(lock_path);
    long pid = 0;
    if (!(lock >> pid) || pid <= 0) return true;
    return kill(pid_t(pid), 0) == 0 || errno != ESRCH;
}

inline std::string on_path(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    std::string dir;
    while (std::getline(dirs, dir, ':'))
        if (!dir.empty() && access((dir + "/" + name).c_str(), X_OK) == 0) return dir + "/" + name;
    return "";
}

// A child process with its own environment additions and output files.
class Child {
public:
    Child() = default;
    Child(const std::vector<std::string>& argv, const std::vector<std::string>& env_extra, const std::string& out,
          const std::string& err, const std::string& cwd = "") {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) env.push_back(*e);
        for (const std::string& x : env_extra) env.push_back(x);
        std::vector<char*> a, v;
        for (const std::string& s : argv) a.push_back(const_cast<char*>(s.c_str()));
        a.push_back(nullptr);
        for (const std::string& s : env) v.push_back(const_cast<char*>(s.c_str()));
        v.push_back(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(o, 1);
            dup2(e, 2);
            if (!cwd.empty() && chdir(cwd.c_str()) != 0) _exit(126);
            execve(a[0], a.data(), v.data());
            _exit(127);
        }
    }
    ~Child() { stop(); }
    Child(Child&& o) noexcept : pid_(o.pid_), status_(o.status_) { o.pid_ = -1; }
    Child& operator=(Child&& o) noexcept {
        stop();
        pid_ = o.pid_;
        status_ = o.status_;
        o.pid_ = -1;
        return *this;
    }

    bool running() {
        if (pid_ <= 0) return false;
        int st;
        if (waitpid(pid_, &st, WNOHANG) == pid_) {
            status_ = st;
            pid_ = -1;
            return false;
        }
        return true;
    }
    // The exit status, or nullopt if it is still running after `seconds`.
    std::optional<int> wait(double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (running()) {
            if (std::chrono::steady_clock::now() > end) return std::nullopt;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (status_ < 0) return std::nullopt;
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : 128 + WTERMSIG(status_);
    }
    void signal(int number) {
        if (running()) kill(pid_, number);
    }
    void stop() {
        if (running()) {
            kill(pid_, SIGTERM);
            if (!wait(2)) kill(pid_, SIGKILL);
            wait(2);
        }
    }

private:
    pid_t pid_ = -1;
    int status_ = -1;
};

inline std::string read_file(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A window that went away between looking it up and asking about it is the
// test's finding to report, not a reason for Xlib to end the test program.
inline int note_x_error(Display*, XErrorEvent*) { return 0; }

// Xvfb on the first display number nobody holds. `why_not` says what failed.
class XServer {
public:
    bool start(const std::string& dir, std::string& why_not) {
        const std::string xvfb = on_path("Xvfb");
        if (xvfb.empty()) {
            why_not = "Xvfb is not installed (Debian package xvfb)";
            return false;
        }
        for (int n = 90; n < 200; ++n) {
            if (display_taken(n)) continue;
            name_ = ":" + std::to_string(n);
            server_ = Child({xvfb, name_, "-screen", "0", "1920x1080x24", "-nolisten", "tcp"}, {}, dir + "/xvfb.out",
                            dir + "/xvfb.err");
            for (int tries = 0; tries < 100 && server_.running(); ++tries) {
                if ((display_ = XOpenDisplay(name_.c_str()))) {
                    XSetErrorHandler(note_x_error);
                    return true;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            server_.stop();
        }
        why_not = "no X server could be started: " + read_file(dir + "/xvfb.err");
        return false;
    }
    ~XServer() {
        if (display_) XCloseDisplay(display_);
        server_.stop();
    }
    const std::string& name() const { return name_; }
    Display* display() const { return display_; }
    // The server dies at once, as a crashing one would; the test's own
    // connection is closed first, so that only the program sees it break.
    void kill_now() {
        if (display_) XCloseDisplay(display_);
        display_ = nullptr;
        server_.signal(SIGKILL);
        if (!server_.wait(5) || name_.empty()) return;
        // What the killed server left, cleared, so that test runs do not use
        // up the display numbers.
        const std::string n = name_.substr(1);
        unlink(("/tmp/.X" + n + "-lock").c_str());
        unlink(("/tmp/.X11-unix/X" + n).c_str());
    }

private:
    std::string name_;
    Child server_;
    Display* display_ = nullptr;
};

// Runs a command with DISPLAY set and returns its output; status in `status`.
inline std::string run(const std::string& display, const std::string& command, int* status = nullptr) {
    const std::string full = "DISPLAY=" + display + " timeout 20 " + command;
    std::FILE* p = popen(full.c_str(), "r");
    if (!p) return "";
    std::string out;
    char buf[256];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    const int st = pclose(p);
    if (status) *status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return out;
}

// The window with exactly this title, waited for up to a few seconds; 0 if none.
inline Window find_window(const std::string& display, const std::string& title) {
    const std::string out = run(display, "xdotool search --sync --limit 1 --name '^" + title + "$'");
    return Window(std::strtoul(out.c_str(), nullptr, 10));
}

// What a window manager sends when the user clicks the close button.
inline void ask_to_close(Display* d, Window w) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = long(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, w, False, NoEventMask, &e);
    XFlush(d);
}

// A window's pixels as xwd captures them, as 0xRRGGBB.
struct Capture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
};

inline uint32_t be32(const unsigned char* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

inline std::optional<Capture> parse_xwd(const std::string& bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    if (bytes.size() < 100) return std::nullopt;
    const uint32_t header = be32(b), format = be32(b + 8), width = be32(b + 16), height = be32(b + 20),
                   byte_order = be32(b + 28), bpp = be32(b + 44), line = be32(b + 48), red = be32(b + 56),
                   green = be32(b + 60), blue = be32(b + 64), ncolours = be32(b + 76);
    if (format != 2 || bpp != 32) return std::nullopt;
    const size_t data = header + size_t(ncolours) * 12;
    if (bytes.size() < data + size_t(line) * height) return std::nullopt;
    auto channel = [](uint32_t v, uint32_t mask) {
        int shift = 0;
        while (mask && !(mask & 1)) {
            mask >>= 1;
            ++shift;
        }
        return (v >> shift) & 0xFF;
    };
    Capture c;
    c.width = int(width);
    c.height = int(height);
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            const unsigned char* p = b + data + size_t(y) * line + x * 4;
            const uint32_t v = byte_order == 0 ? uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24
                                               : be32(p);
            c.pixels.push_back(channel(v, red) << 16 | channel(v, green) << 8 | channel(v, blue));
        }
    return c;
}

inline std::optional<Capture> capture(const std::string& display, Window w, const std::string& file) {
    int status = 0;
    run(display, "xwd -silent -id " + std::to_string(w) + " -out " + file, &status);
    if (status != 0) return std::nullopt;
    return parse_xwd(read_file(file));
}

}  // namespace xtest
