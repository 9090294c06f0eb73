// A file that is written out of sight and appears under its name only when
// complete: opened without a name in the folder it will live in (O_TMPFILE),
// so a program killed while writing leaves nothing behind, then linked in.
// Replacing an existing file takes a short hidden name beside it for the
// moment of the rename (.gfx13-<process id>-<n>), as does the whole write
// where the file system has no unnamed files; a writer killed in that moment
// leaves the name, and the next writer into the folder removes it.
#pragma once
#include <sys/types.h>

#include <string>

namespace display {

class UnseenFile {
public:
    UnseenFile() = default;
    ~UnseenFile();
    UnseenFile(const UnseenFile&) = delete;
    UnseenFile& operator=(const UnseenFile&) = delete;

    // Opens the file in `folder` ("" is the working directory). false and errno on failure.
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
