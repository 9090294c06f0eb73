// The life of a DOS program from its static constructors to its exit, the
// same in real mode and on pm32: constructors, the arguments from the command
// tail and the path from the environment, main, the exit handlers, the static
// objects' destructors, the mode's release and main's result as the exit
// status. Each start-up first does what its mode needs before any constructor
// runs (real mode: gives back the memory past the program; pm32: makes
// linear_selector and takes the transfer buffer), then hands over here with
// its mode, a class of three static functions:
//   uint16_t program_segment_prefix()  the PSP's segment, asked for once the
//       constructors have run; 0 where the mode cannot read conventional
//       memory: the program then gets no arguments and an empty path
//   uint8_t read_byte(uint16_t segment, uint16_t offset)  a byte of conventional memory
//   void release()  after the destructors, just before the exit
// A template, so that each start-up's core is compiled in its own mode (16-bit
// or 32-bit code) with the mode's reads in line, as a hand-written one would be.
#pragma once
#include <stdint.h>

#include "pc/constants.h"
#include "platform/dos/command_line.h"
#include "platform/dos/dos_exit.h"
#include "platform/dos/environment.h"
#include "platform/dos/exit_handlers.h"

int main(int argc, char** argv);

extern "C" {
using static_function = void (*)();  // a constructor or a destructor: the same form
extern static_function __init_array_start[], __init_array_end[], __fini_array_start[], __fini_array_end[];
}

namespace platform {

// The program's path, from the environment the PSP names.
template <class Mode>
void program_path(uint16_t psp, char* path, unsigned capacity) {
    const uint16_t environment = uint16_t(Mode::read_byte(psp, PSP_ENVIRONMENT_SEGMENT) |
                                          Mode::read_byte(psp, PSP_ENVIRONMENT_SEGMENT + 1) << 8);
    path[0] = '\0';
    if (environment == 0) return;  // released by a resident program: no path to find
    environment_program_path([=](uint32_t at) { return Mode::read_byte(environment, uint16_t(at)); }, path, capacity);
}

// The end, from main's return or exit(): the exit handlers, the static
// objects' destructors, the C library's streams written out, the mode's
// release and the status to DOS.
template <class Mode>
[[noreturn]] void program_end(int status) {
    dos_run_exit_handlers();
    for (static_function* d = __fini_array_end; d != __fini_array_start;) (*--d)();
    if (c_library_flush_streams) c_library_flush_streams();
    Mode::release();
    dos_exit(status);
}

template <class Mode>
[[noreturn]] void program_run() {
    dos_set_program_end(program_end<Mode>);
    for (static_function* c = __init_array_start; c != __init_array_end; ++c) (*c)();

    static char path[80];
    static char tail[128];
    static char words[128];
    constexpr int kMostArguments = 64;
    static char* argv[kMostArguments];
    unsigned length = 0;
    const uint16_t psp = Mode::program_segment_prefix();
    dos_program_memory = {psp, Mode::read_byte};
    if (psp != 0) {
        program_path<Mode>(psp, path, sizeof path);
        length = Mode::read_byte(psp, PSP_COMMAND_TAIL);
        if (length > sizeof tail - 1) length = sizeof tail - 1;
        for (unsigned i = 0; i < length; ++i) tail[i] = char(Mode::read_byte(psp, uint16_t(PSP_COMMAND_TAIL + 1 + i)));
    }
    argv[0] = path;
    const int argc = split_command_tail(tail, length, words, argv, 1, kMostArguments);

    program_end<Mode>(main(argc, argv));
}

}  // namespace platform
