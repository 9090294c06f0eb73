#include "display/attach.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>

#include "display/monitor.h"
#include "emu/machine.h"

namespace display {

namespace {

std::unique_ptr<Monitor>& the_monitor() {
    static std::unique_ptr<Monitor> monitor;
    return monitor;
}

}  // namespace

void attach_from_environment() {
    Settings settings = settings_from_environment();
    for (const std::string& problem : settings.problems) std::fprintf(stderr, "%s\n", problem.c_str());
    if (!settings.anything() || the_monitor()) return;
    auto monitor = std::make_unique<Monitor>(emu::machine(), std::move(settings));
    if (!monitor->start(std::string("gfx13: ") + program_invocation_short_name)) return;
    emu::machine().attach(monitor.get());
    the_monitor() = std::move(monitor);
}

void detach() {
    if (!the_monitor()) return;
    the_monitor()->finish();
    the_monitor().reset();
}

}  // namespace display
