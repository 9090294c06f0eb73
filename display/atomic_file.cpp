#include "display/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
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
constexpr char kHiddenSuffix[] = ".part";

// When a process started, in clock ticks since boot (the 22nd field of its
// /proc/<pid>/stat); 0 when it cannot be read (no such process). With the
// process id it names one process for as long as the machine runs: an id
// reused by a later process comes with a later start.
unsigned long long start_time_of(const std::string& pid) {
    std::FILE* f = std::fopen(("/proc/" + pid + "/stat").c_str(), "re");
    if (!f) return 0;
    char line[1024];
    const size_t n = std::fread(line, 1, sizeof line - 1, f);
    std::fclose(f);
    line[n] = '\0';
    // The command name (field 2) may hold spaces and parentheses: count from its end.
    const char* at = std::strrchr(line, ')');
    if (!at) return 0;
    for (int field = 2; field < 22 && at; ++field) at = std::strchr(at + 1, ' ');
    return at ? std::strtoull(at + 1, nullptr, 10) : 0;
}

unsigned long long own_start_time() {
    static const unsigned long long start = start_time_of("self");
    return start;
}

}  // namespace

unsigned long long process_start_time(pid_t pid) { return start_time_of(std::to_string(pid)); }

namespace {

// A short name, so that the folder takes it whenever it takes the final one,
// that says which writer made it: its process id and that process's start
// (.gfx13-<pid>-<start>-<n>.part, both in hexadecimal).
std::string hidden_name(const std::string& folder) {
    static unsigned serial = 0;
    char name[80];
    std::snprintf(name, sizeof name, "%s%x-%llx-%u%s", kHiddenPrefix, unsigned(getpid()), own_start_time(), serial++,
                  kHiddenSuffix);
    return in_folder(folder, name);
}

// Reads a name made by hidden_name: false for any other name.
bool parse_hidden_name(const char* name, unsigned long& pid, unsigned long long& start) {
    if (std::strncmp(name, kHiddenPrefix, sizeof kHiddenPrefix - 1) != 0) return false;
    const char* at = name + sizeof kHiddenPrefix - 1;
    const auto hex_digits = [](const char* p) {
        const char* q = p;
        while (std::isxdigit(static_cast<unsigned char>(*q)) && !std::isupper(static_cast<unsigned char>(*q))) ++q;
        return size_t(q - p);
    };
    size_t digits = hex_digits(at);
    if (digits == 0 || digits > 8 || at[digits] != '-') return false;
    pid = std::strtoul(at, nullptr, 16);
    at += digits + 1;
    digits = hex_digits(at);
    if (digits == 0 || digits > 16 || at[digits] != '-') return false;
    start = std::strtoull(at, nullptr, 16);
    at += digits + 1;
    digits = 0;
    while (std::isdigit(static_cast<unsigned char>(at[digits]))) ++digits;
    if (digits == 0 || digits > 10) return false;
    return std::strcmp(at + digits, kHiddenSuffix) == 0 && pid != 0 && pid <= 0x7FFFFFFF && start != 0;
}

// A writer killed between naming its file and renaming it (a few
// microseconds) leaves its hidden name: whoever writes into the folder next
// removes it, but only a name that a writer made (the exact form, a regular
// file of this user's) and whose writer is gone (no process of that id, or
// one that started at another time).
void remove_names_of_dead_writers(const std::string& folder) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        unsigned long pid = 0;
        unsigned long long start = 0;
        if (!parse_hidden_name(entry->d_name, pid, start)) continue;
        struct stat st;
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
            st.st_uid != ::geteuid())
            continue;
        const bool gone = ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
        if (gone || process_start_time(pid_t(pid)) != start) ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

}  // namespace

AtomicFile::~AtomicFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!hidden_name_.empty()) ::unlink(hidden_name_.c_str());
}

bool AtomicFile::open(const std::string& folder) {
    folder_ = folder;
    const std::string where = folder.empty() ? "." : folder;
    fd_ = ::open(where.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    if (fd_ >= 0) return true;
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return false;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = hidden_name(folder);
        fd_ = ::open(name.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0666);
        if (fd_ >= 0) {
            hidden_name_ = name;
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

bool AtomicFile::link_to(const std::string& path) {
    if (!hidden_name_.empty()) return ::link(hidden_name_.c_str(), path.c_str()) == 0;
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

bool AtomicFile::claim(const std::string& path) {
    if (!link_to(path)) return false;
    if (!hidden_name_.empty()) {
        ::unlink(hidden_name_.c_str());
        hidden_name_.clear();
    }
    return true;
}

bool AtomicFile::replace(const std::string& path) {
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
