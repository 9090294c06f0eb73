// Output that could not be written is an error of the program: its end
// reports the first write its standard output refused (on the console, or
// the client's own buffered output, flushed here) in one line on standard
// error and ends with status 1, as a shell's tools do. The start-up calls it
// last of all the program's end work, after every destructor, so that nothing
// written later goes unchecked.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "emu/bios/console.h"
#include "platform/host/output_check.h"

namespace platform {

namespace {
constexpr int kOutputLostStatus = 1;
}

void check_output_at_end() {
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) emu::note_host_output_error(errno);
    const int error = emu::host_output_error();
    if (error == 0) return;
    std::fprintf(stderr, "gfx13: write error: %s\n", std::strerror(error));
    std::fflush(stderr);
    std::_Exit(kOutputLostStatus);
}

void hold_closed_standard_streams() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        const int held = ::open("/dev/null", O_RDONLY);
        if (held >= 0 && held != fd) {
            ::dup2(held, fd);
            ::close(held);
        }
    }
}

}  // namespace platform
