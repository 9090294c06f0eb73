#include "display/unseen_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace display {

namespace {

std::string in_folder(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : folder + "/" + name;
}

constexpr char kHiddenPrefix[] = ".gfx13-";

// A short name, so that the folder takes it whenever it takes the final one,
// holding the writer's process id.
std::string hidden_name(const std::string& folder) {
    static unsigned serial = 0;
    char name[32];
    std::snprintf(name, sizeof name, "%s%x-%u", kHiddenPrefix, unsigned(getpid()), serial++);
    return in_folder(folder, name);
}

// A writer killed between naming its file and renaming it (a few
// microseconds) leaves its hidden name: whoever writes into the folder next
// removes those of processes that no longer exist.
void remove_names_of_dead_writers(const std::string& folder) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        if (std::strncmp(entry->d_name, kHiddenPrefix, sizeof kHiddenPrefix - 1) != 0) continue;
        char* end = nullptr;
        const unsigned long pid = std::strtoul(entry->d_name + sizeof kHiddenPrefix - 1, &end, 16);
        if (end == entry->d_name + sizeof kHiddenPrefix - 1 || *end != '-' || pid == 0 || pid > 0x7FFFFFFF) continue;
        if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH) ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

}  // namespace

UnseenFile::~UnseenFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!hidden_name_.empty()) ::unlink(hidden_name_.c_str());
}

bool UnseenFile::open(const std::string& folder) {
    folder_ = folder;
    const std::string where = folder.empty() ? "." : folder;
    fd_ = ::open(where.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd_ >= 0) return true;
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return false;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = hidden_name(folder);
        fd_ = ::open(name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
        if (fd_ >= 0) {
            hidden_name_ = name;
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

bool UnseenFile::link_to(const std::string& path) {
    if (!hidden_name_.empty()) return ::link(hidden_name_.c_str(), path.c_str()) == 0;
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

bool UnseenFile::claim(const std::string& path) {
    if (!link_to(path)) return false;
    if (!hidden_name_.empty()) {
        ::unlink(hidden_name_.c_str());
        hidden_name_.clear();
    }
    return true;
}

bool UnseenFile::replace(const std::string& path) {
    if (claim(path)) return true;
    if (errno != EEXIST) return false;
    // Taken: give the file a short name beside it, then rename that over it
    // (a rename replaces in one step; a link never does).
    remove_names_of_dead_writers(folder_);
    if (hidden_name_.empty()) {
        for (int attempt = 0;; ++attempt) {
            const std::string name = hidden_name(folder_);
            if (link_to(name)) {
                hidden_name_ = name;
                break;
            }
            if (errno != EEXIST || attempt == 100) return false;
        }
    }
    if (::rename(hidden_name_.c_str(), path.c_str()) != 0) return false;
    hidden_name_.clear();
    return true;
}

}  // namespace display
