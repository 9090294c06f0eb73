#include "platform/host/startup.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "emu/fault.h"
#include "emu/machine.h"
#include "emu/outside/timed_key_script.h"
#include "emu/outside/wav_file.h"
#include "platform/host/interrupt_hooks.h"
#include "platform/host/output_check.h"
#include "platform/host/program_thread.h"
#include "platform/memory.h"

namespace platform {

namespace {

// A value from the environment may hold anything: control codes are shown as
// "?", so that they cannot split the line or reach the terminal.
[[noreturn]] void refuse(const char* variable, std::string why) {
    for (char& c : why)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    std::fprintf(stderr, "gfx13: %s: %s\n", variable, why.c_str());
    std::exit(2);
}

// GFX13_KEYS: keys typed for the program, at their times or as it reads them
// (emu/outside/timed_key_script.h). A key that is not understood stops the program
// before it starts: a script that typed other keys than were written would
// make a run that proves nothing.
void type_scripted_keys(emu::Machine& m) {
    const char* keys = std::getenv("GFX13_KEYS");
    if (!keys) return;
    std::string error;
    const auto script = emu::parse_timed_key_script(keys, error);
    if (!script) refuse("GFX13_KEYS", error);
    m.script_keys(*script);
}

// GFX13_CLOCK: "host" (the default) or "steady", machine time driven by the
// program's progress, from a fixed date, so that runs repeat exactly.
void choose_clock(emu::Machine& m) {
    const char* clock = std::getenv("GFX13_CLOCK");
    if (!clock || std::string(clock) == "host") return;
    if (std::string(clock) != "steady") refuse("GFX13_CLOCK", "not \"host\" or \"steady\"");
    m.use_steady_clock(emu::Clock::nanos_from(1994, 6, 1, 12));
}

// GFX13_AUDIO: the speaker's sound, written to a WAV file. Made on first use
// and never destroyed: the file is closed at the program's very end, after
// every static destructor.
emu::WavFile& audio_file() {
    static emu::WavFile* const file = new emu::WavFile;
    return *file;
}

void record_speaker(emu::Machine& m) {
    const char* path = std::getenv("GFX13_AUDIO");
    if (!path || !*path) return;
    std::string error;
    if (!audio_file().open(path, emu::SpeakerWave::kSampleRate, error)) refuse("GFX13_AUDIO", error);
    m.speaker.listen([](const int16_t* samples, size_t count) { audio_file().write(samples, count); });
}

// GFX13_DRIVE_C names the folder that is drive C:. One that is no folder
// stops the program before it starts: what it wrote would be nowhere.
void check_drive_folder() {
    const char* folder = std::getenv("GFX13_DRIVE_C");
    if (!folder || !*folder) return;
    struct stat st;
    if (stat(folder, &st) == 0 && S_ISDIR(st.st_mode)) return;
    std::fprintf(stderr, "gfx13: GFX13_DRIVE_C=%s: no such folder\n", folder);
    std::exit(2);
}

}  // namespace

void host_start() {
    check_drive_folder();
    claim_machine_for_this_thread();
    emu::Machine& m = emu::machine();
    unhook_every_interrupt();
    m.reset();
    choose_clock(m);
    type_scripted_keys(m);
    record_speaker(m);
    host_memory = {m.memory.bytes(), m.memory.fast_end()};
    target_start();
}

void host_stop() {
    target_stop();
    unhook_every_interrupt();
    emu::Machine& m = emu::machine();
    m.speaker.catch_up();
    audio_file().close();
}

namespace {

struct observer_state {
    run_observer observer{};
    bool started = false;  // the start-up has run
};
// Constant-initialised, so that it is there for whichever static initialiser
// comes first.
constinit observer_state watching;

}  // namespace

void set_run_observer(run_observer observer) {
    watching.observer = observer;
    if (watching.started && observer.start) observer.start();
}

namespace {

// What the program showed is taken once its exit handlers and the destructors
// of its objects have run (the screenshot, the window's last picture).
void end_of_program() {
    if (watching.observer.stop) watching.observer.stop();
}

// A fault ends the run with what its observer leaves (the screenshot, the
// window closed); the machine itself is not asked for anything more.
void end_of_run_on_fault() {
    if (watching.started && watching.observer.stop) watching.observer.stop();
}

// Runs before main and after it returns, as a DOS start-up module would. It
// sits in the first initialiser section of all, .init_array.00000, which the
// linker orders ahead of every priority a client can ask for
// (init_priority(101) and up, constructor(101) and up); its end is registered
// with atexit there, so it runs after every client destructor and atexit
// handler, whose registrations all come later.
void start_of_program() {
    hold_closed_standard_streams();
    host_start();
    emu::set_fault_ending(end_of_run_on_fault);
    watching.started = true;
    if (watching.observer.start) watching.observer.start();
    std::atexit(end_of_program);
}

// The target's own end (on pm32, linear_selector freed) comes last of all:
// in the first entry of the ordered table of finalisers, which runs from its
// last entry to its first, after every client function marked
// __attribute__((destructor)), at any priority; and then the check that the
// program's output was written.
void last_of_program() {
    host_stop();
    check_output_at_end();
}

[[gnu::used, gnu::section(".fini_array.00000")]] void (*last_of_program_entry)() = last_of_program;

[[gnu::used, gnu::section(".init_array.00000")]] void (*start_of_program_entry)() = start_of_program;

}  // namespace
}  // namespace platform
