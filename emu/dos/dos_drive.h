// Drive C: of the emulated DOS, a folder of the host: GFX13_DRIVE_C, or the
// program's current directory. DOS names are resolved here and only here, so
// that nothing a program names can lead out of the folder: another drive
// letter is no path, `..` above the root stays at the root (as DOS's own name
// handling does), an absolute host path is read as a path on C:, and a
// symbolic link in the folder is followed only where it leads back inside.
// A host file whose name DOS could not hold is not on the drive.
#pragma once
#include <sys/stat.h>

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "emu/dos/dos_names.h"

namespace emu {

class DosDrive {
public:
    void reset();
    // Points the drive at `folder` (tests); the current directory is the root.
    void set_folder(const std::string& folder);
    // The folder as the host resolves it; empty if it does not exist.
    const std::string& folder() const { return root_; }

    struct Path {
        uint16_t error = 0;  // a DOS error code, 0 when the name resolved
        bool other_drive = false;
        // The last part is no name DOS can hold: no such file (2), and a name
        // that cannot be made (3).
        bool bad_name = false;
        DosDevice device = DosDevice::none;
        bool exists = false, directory = false;
        std::string host;                  // the entry, or where a new one would go
        std::string name;                  // the last part as DOS names it (upper case)
        std::vector<std::string> parts;    // from the root, DOS names, the last included
        std::string pattern;               // for a search: the last part, unresolved
    };
    // Resolves a name given by the program. For a search the last part is a
    // pattern, and Path names the folder it is searched in.
    Path resolve(const std::string& dos_name, bool last_is_pattern = false) const;

    uint16_t change_directory(const std::string& dos_name);
    // The current directory from the root, parts joined by `\`, no leading one.
    std::string current_directory() const;
    const std::vector<std::string>& current_parts() const { return current_; }

    // The entries of a host folder of the drive that DOS can name, by name.
    struct Entry {
        std::string name, host;
    };
    std::vector<Entry> entries(const std::string& host_folder) const;
    // Whether a host path, links followed, is a file or folder inside the drive.
    bool on_drive(const std::string& host_path) const;

private:
    bool inside(const std::string& real) const;

    std::string root_;
    std::vector<std::string> current_;
};

// What DOS tells of a host file. Read-only is the owner's write permission,
// checked by the emulated DOS itself: the host lets its superuser write
// anything. Folders are 10h, files archive (20h) and read-only.
bool dos_read_only(const struct stat& st);
uint16_t dos_attributes(const struct stat& st);
// A host time as DOS's time and date words (local time; before 1980 as 1980).
void dos_date_time(time_t when, uint16_t& time, uint16_t& date);

}  // namespace emu
