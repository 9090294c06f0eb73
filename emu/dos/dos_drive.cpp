/*
 * Maps DOS names onto a host folder and turns host file data into DOS attributes and dates.
 * Resolving walks the name part by part from the root or the current directory, matching each part
 * against a fresh listing of the host folder and checking that the real path still lies under the
 * root. The current directory is kept as DOS names, not as a host path, so each relative name
 * walks it anew. The folder has to be set, by reset or directly, before a name can resolve.
 */
#include "emu/dos/dos_drive.h"

#include <dirent.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "pc/constants.h"

namespace emu {

namespace {

// DOS holds a path of at most 64 characters after the drive and the leading
// backslash; a longer name is refused, never cut short.
constexpr std::size_t kLongestName = 127;
// Counted with one extra character per part, so the joined path and its closing zero together take
// at most 64 bytes when the current directory is copied out.
constexpr std::size_t kLongestPath = 64;

// Passing nullptr makes realpath allocate the result, hence the free. An empty string stands for a
// path that does not exist or cannot be resolved.
std::string real_path(const std::string& path) {
    std::unique_ptr<char, decltype(&free)> real(realpath(path.c_str(), nullptr), &free);
    return real ? std::string(real.get()) : std::string();
}

struct DirCloser {
    void operator()(DIR* d) const { closedir(d); }
};

bool separator(char c) { return c == '\\' || c == '/'; }

}  // namespace

void DosDrive::reset() {
    const char* folder = std::getenv("GFX13_DRIVE_C");
    // A variable that is set but empty counts as unset.
    set_folder(folder && *folder ? folder : ".");
}

void DosDrive::set_folder(const std::string& folder) {
    // A folder that does not exist leaves the root empty, and resolve then refuses every name.
    root_ = real_path(folder);
    current_.clear();
}

bool DosDrive::inside(const std::string& real) const {
    if (real.empty() || root_.empty()) return false;
    if (root_ == "/") return true;
    // The character after the prefix must be a slash: with root /srv/c, /srv/c/a is inside but
    // /srv/cd is not. The root "/" is handled above because no second slash follows it.
    return real == root_ || (real.size() > root_.size() && real.compare(0, root_.size(), root_) == 0 &&
                             real[root_.size()] == '/');
}

bool DosDrive::on_drive(const std::string& host_path) const {
    const std::string real = real_path(host_path);
    struct stat st;
    return inside(real) && stat(real.c_str(), &st) == 0 && (S_ISREG(st.st_mode) || S_ISDIR(st.st_mode));
}

std::vector<DosDrive::Entry> DosDrive::entries(const std::string& host_folder) const {
    std::vector<Entry> found;
    std::unique_ptr<DIR, DirCloser> dir(opendir(host_folder.c_str()));
    if (!dir) return found;
    while (const dirent* e = readdir(dir.get())) {
        const std::string host = e->d_name;
        if (host == "." || host == "..") continue;
        if (const auto name = dos_name(host)) found.push_back({*name, host});
    }
    // Two host names that differ only in case are one DOS name: the first of
    // them by host name is on the drive.
    std::sort(found.begin(), found.end(),
              [](const Entry& a, const Entry& b) { return a.name != b.name ? a.name < b.name : a.host < b.host; });
    // unique drops neighbours only and keeps the first of each run, so it relies on the sort by
    // name, then host name.
    found.erase(std::unique(found.begin(), found.end(), [](const Entry& a, const Entry& b) { return a.name == b.name; }),
                found.end());
    return found;
}

// Errors come back in Path::error with the other fields only partly filled, so callers test it
// before using the host path; other_drive and bad_name tell apart refusals that share a code.
DosDrive::Path DosDrive::resolve(const std::string& dos_name_text, bool last_is_pattern) const {
    Path p;
    auto refuse = [&p](uint16_t error) {
        p.error = error;
        return p;
    };
    if (root_.empty()) return refuse(DOS_ERROR_PATH_NOT_FOUND);
    std::string text = dos_name_text;
    if (text.size() > kLongestName) return refuse(DOS_ERROR_PATH_NOT_FOUND);
    if (text.size() >= 2 && text[1] == ':') {
        if (std::toupper(static_cast<unsigned char>(text[0])) != 'C') {
            p.other_drive = true;
            return refuse(DOS_ERROR_PATH_NOT_FOUND);
        }
        // Only the drive is cut off, so C:FILE stays relative to the current directory while
        // C:\FILE starts at the root.
        text.erase(0, 2);
    }
    if (text.empty()) return refuse(DOS_ERROR_FILE_NOT_FOUND);

    std::vector<std::string> words;
    std::string word;
    for (const char c : text) {
        if (separator(c)) {
            words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    // The last word is pushed even when empty: `\A\B` gives "", A, B, and `A\` gives A, "". A
    // leading separator thus yields at least two words, and one is left after the first is erased.
    words.push_back(word);
    const bool from_root = separator(text[0]);
    if (from_root) words.erase(words.begin());

    // Each level's host folder, so that `..` goes back to where the path came from.
    std::vector<std::string> hosts{root_};
    // hosts stays one longer than parts, its first entry being the root, so both are pushed and
    // popped together and hosts.back() is the folder reached so far.
    std::vector<std::string> parts;
    auto descend = [&](const std::string& part) -> uint16_t {
        if (part == ".") return 0;
        if (part == "..") {
            if (!parts.empty()) {
                parts.pop_back();
                hosts.pop_back();
            }
            return 0;
        }
        const auto name = emu::dos_name(part);
        if (!name || device_named(*name) != DosDevice::none) return DOS_ERROR_PATH_NOT_FOUND;
        for (const Entry& e : entries(hosts.back())) {
            if (e.name != *name) continue;
            const std::string host = hosts.back() + "/" + e.host;
            const std::string real = real_path(host);
            struct stat st;
            if (!inside(real) || stat(real.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return DOS_ERROR_PATH_NOT_FOUND;
            parts.push_back(*name);
            hosts.push_back(real);
            return 0;
        }
        return DOS_ERROR_PATH_NOT_FOUND;
    };
    // The stored parts are walked again, so a current directory removed on the host since then
    // gives path not found.
    if (!from_root)
        for (const std::string& part : current_)
            if (descend(part) != 0) return refuse(DOS_ERROR_PATH_NOT_FOUND);
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        // An empty word in the middle comes from a doubled separator, as in `A\\B`.
        if (words[i].empty()) return refuse(DOS_ERROR_PATH_NOT_FOUND);
        if (const uint16_t error = descend(words[i])) return refuse(error);
    }

    const std::string last = words.back();
    // The pattern is passed on unchecked, and an empty one, as in `DATA\`, searches for
    // everything.
    if (last_is_pattern) {
        p.pattern = last.empty() ? "*.*" : last;
        p.parts = parts;
        p.host = hosts.back();
        p.exists = p.directory = true;
    } else if (last.empty() || last == "." || last == "..") {
        if (last == ".." && !parts.empty()) {
            parts.pop_back();
            hosts.pop_back();
        }
        p.parts = parts;
        p.host = hosts.back();
        p.name = parts.empty() ? std::string() : parts.back();
        p.exists = p.directory = true;
    } else if ((p.device = device_named(last)) != DosDevice::none) {
        // Host and parts stay empty for a device, so callers have to look at device before they
        // use either.
        p.name = last;
        p.exists = true;
    } else {
        const auto name = emu::dos_name(last);
        if (!name) {
            p.bad_name = true;
            return refuse(DOS_ERROR_FILE_NOT_FOUND);
        }
        p.name = *name;
        p.parts = parts;
        p.parts.push_back(*name);
        // A new file gets the DOS spelling; the loop replaces it with the host's own spelling when
        // an entry matches.
        p.host = hosts.back() + "/" + *name;
        for (const Entry& e : entries(hosts.back())) {
            if (e.name != *name) continue;
            p.host = hosts.back() + "/" + e.host;
            struct stat st;
            // lstat looks at the link itself, where stat would already have followed it.
            if (lstat(p.host.c_str(), &st) != 0) return refuse(DOS_ERROR_ACCESS_DENIED);
            if (S_ISLNK(st.st_mode)) {
                // Followed only to a file or folder inside; a link that leads
                // out, or nowhere, is neither read nor written through.
                const std::string real = real_path(p.host);
                if (!inside(real) || stat(real.c_str(), &st) != 0) return refuse(DOS_ERROR_ACCESS_DENIED);
                p.host = real;
            }
            if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) return refuse(DOS_ERROR_ACCESS_DENIED);
            p.exists = true;
            p.directory = S_ISDIR(st.st_mode);
            break;
        }
    }
    std::size_t length = 0;
    // GAMES and DATA count 6 + 5 = 11.
    for (const std::string& part : p.parts) length += part.size() + 1;
    if (length > kLongestPath) return refuse(DOS_ERROR_PATH_NOT_FOUND);
    return p;
}

bool dos_read_only(const struct stat& st) { return (st.st_mode & S_IWUSR) == 0; }

uint16_t dos_attributes(const struct stat& st) {
    if (S_ISDIR(st.st_mode)) return DOS_ATTRIBUTE_DIRECTORY;
    return uint16_t(DOS_ATTRIBUTE_ARCHIVE | (dos_read_only(st) ? DOS_ATTRIBUTE_READ_ONLY : 0));
}

// Packs the fields into bits, with seconds in steps of two: 13:45:30 gives 6DAFh, and 15 May 1990
// gives 10 << 9 | 5 << 5 | 15 = 14AFh.
void dos_date_time(time_t when, uint16_t& time, uint16_t& date) {
    struct tm t;
    localtime_r(&when, &t);
    if (t.tm_year < 80) {  // DOS's dates start in 1980
        time = 0;
        date = (1 << 5) | 1;
        return;
    }
    time = uint16_t(t.tm_hour << 11 | t.tm_min << 5 | t.tm_sec / 2);
    date = uint16_t((t.tm_year - 80) << 9 | (t.tm_mon + 1) << 5 | t.tm_mday);
}

// The current directory changes only after the whole name resolved to a folder; each failure is
// told as path not found.
uint16_t DosDrive::change_directory(const std::string& dos_name_text) {
    const Path p = resolve(dos_name_text);
    if (p.error || p.device != DosDevice::none || !p.exists || !p.directory) return DOS_ERROR_PATH_NOT_FOUND;
    current_ = p.parts;
    return 0;
}

// At the root the result is an empty string.
std::string DosDrive::current_directory() const {
    std::string text;
    for (const std::string& part : current_) text += (text.empty() ? "" : "\\") + part;
    return text;
}

}  // namespace emu
