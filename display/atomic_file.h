// A file that is written out of sight and appears under its name only when
// complete: opened without a name in the folder it will live in (O_TMPFILE),
// so a program killed while writing leaves nothing behind, then linked in.
// Replacing an existing file takes a short hidden name beside it for the
// moment of the rename (.gfx13-<process id>-<its start>-<n>.part), as does the
// whole write where the file system has no unnamed files; a writer killed in
// that moment leaves the name, and the next writer into the folder removes it.
// No other name is ever removed: only one of exactly that form, a regular file
// of the same user, whose process is gone (an id reused by a later process
// comes with another start).
#pragma once
#include <sys/types.h>

#include <string>

namespace display {

// When process `pid` started, in clock ticks since boot; 0 when no such
// process can be read. A hidden name carries its writer's.
unsigned long long process_start_time(pid_t pid);

class AtomicFile {
public:
    AtomicFile() = default;
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Opens the file in `folder` ("" is the working directory), for reading
    // and writing. false and errno on failure.
    bool open(const std::string& folder);
    int fd() const { return fd_; }

    // Puts the file at `path`, replacing whatever regular file is there, in
    // one step. false and errno on failure.
    bool replace(const std::string& path);
    // Puts the file at `path` only if that name is free, in one step: two
    // writers never get the same name. false and errno (EEXIST: taken).
    bool claim(const std::string& path);

private:
    bool link_to(const std::string& path);

    int fd_ = -1;
    std::string folder_;
    std::string hidden_name_;  // only where there is no unnamed file
};

}  // namespace display
