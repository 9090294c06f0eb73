#include "display/attach.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "display/module.h"
#include "platform/host/startup.h"

namespace display {

namespace {

bool set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

ModuleEntries running;

void start() {
    if (!display_asked()) return;
    running = load_module(module_path());
    if (running.loaded()) running.start();
}

void stop() {
    if (running.loaded()) running.stop();
    running = {};
}

// At the start-up's own priority: before every client initialiser, whichever
// of the two comes first.
struct Registration {
    Registration() { platform::set_run_observer({start, stop}); }
};
__attribute__((init_priority(101))) Registration registration;

}  // namespace

bool display_asked() { return set("GFX13_DISPLAY") || set("GFX13_SCREENSHOT"); }

// The module beside the program first (the build's own programs, a program
// moved with it), then where an install puts it relative to the program's
// folder, then where the build made it (a client's own build), then where the
// build installs it (a client of the installed library). With none of them
// there, the path the build made it at, for the message saying why not.
std::string module_path() {
    char program[4096];
    const ssize_t length = readlink("/proc/self/exe", program, sizeof program - 1);
    if (length > 0) {
        const std::string path(program, size_t(length));
        const std::string folder = path.substr(0, path.rfind('/') + 1);
        for (const std::string& candidate :
             {folder + kModuleFile, folder + GFX13_DISPLAY_MODULE_FROM_PROGRAM + "/" + kModuleFile}) {
            if (access(candidate.c_str(), F_OK) == 0) return candidate;
        }
    }
    const std::string built = GFX13_DISPLAY_MODULE;
    if (!built.empty() && access(built.c_str(), F_OK) != 0 &&
        access(GFX13_DISPLAY_MODULE_INSTALLED, F_OK) == 0) {
        return GFX13_DISPLAY_MODULE_INSTALLED;
    }
    return built.empty() ? std::string("(this build has no display module: SDL2, libpng or X11 were not found)")
                         : built;
}

// Never closed: the session's threads and the libraries it started live until
// the process ends.
ModuleEntries load_module(const std::string& path) {
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ModuleEntries entries;
    if (module) {
        entries.start = reinterpret_cast<void (*)()>(dlsym(module, kStartEntry));
        entries.stop = reinterpret_cast<void (*)()>(dlsym(module, kStopEntry));
    }
    if (!entries.loaded()) {
        const char* why = dlerror();
        std::fprintf(stderr, "gfx13: the display module could not be loaded (%s); running headless\n",
                     why ? why : path.c_str());
        return {};
    }
    return entries;
}

}  // namespace display

// Under the address sanitizer's leak checker, what the display's libraries
// keep for the life of the process is not the program's leak: SDL's D-Bus
// connection and what SDL's video and the X libraries under it allocate once.
// The same list as tests/fixtures/leak_suppressions.txt, built in, so that any run
// that opens a window ends with the program's own status.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GFX13_LEAK_CHECKED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(GFX13_LEAK_CHECKED)
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:libSDL2\n";
}
#endif

// Under the thread sanitizer: when the X server drops the connection, Xlib's
// own error path inside libX11 (not instrumented, and not this program's
// code) releases its display lock in a way the sanitizer takes for an unlock
// of a mutex not held. What the window does about a lost connection is
// tested by the window tests; this report is Xlib's.
#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define GFX13_THREAD_CHECKED 1
#endif
#endif
#if defined(__SANITIZE_THREAD__) || defined(GFX13_THREAD_CHECKED)
extern "C" __attribute__((visibility("default"), used)) const char* __tsan_default_suppressions() {
    return "mutex:libX11.so\n";
}
#endif
