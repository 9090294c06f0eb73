// Inside the display module: reads GFX13_DISPLAY and GFX13_SCREENSHOT and,
// when either asks for something, attaches a session to the program's machine
// for the run.
#include "display/module.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>

#include "display/session.h"
#include "emu/machine.h"

namespace {

// A plain pointer, with nothing to destroy at exit: the module may be started
// after the start-up's own static object was made, and so its statics would be
// destroyed before the start-up's end asks it to stop.
display::Session* attached = nullptr;

}  // namespace

extern "C" {

__attribute__((visibility("default"))) void gfx13_display_start() {
    display::Settings settings = display::settings_from_environment();
    for (const std::string& problem : settings.problems) std::fprintf(stderr, "%s\n", problem.c_str());
    if (!settings.anything() || attached) return;
    auto session = std::make_unique<display::Session>(emu::machine(), std::move(settings));
    if (!session->start(std::string("gfx13: ") + program_invocation_short_name)) return;
    emu::machine().attach(session.get());
    attached = session.release();
}

__attribute__((visibility("default"))) void gfx13_display_stop() {
    if (!attached) return;
    attached->finish();
    delete attached;
    attached = nullptr;
}
}
