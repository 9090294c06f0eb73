/*
 * Saves a picture under the first free number in a folder. The picture is encoded once into an
 * unnamed-as-yet file, and only then are names tried in rising order, so a failed encoding uses up
 * no number.
 */
#include "display/numbered_name.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "display/atomic_file.h"
#include "display/escaped.h"
#include "display/png_file.h"

namespace display {

std::string numbered_name(const std::string& folder, unsigned number) {
    char name[32];
    // Pads to four digits: 7 gives gfx13-0007.png.
    std::snprintf(name, sizeof name, "gfx13-%04u.png", number);
    return folder.empty() ? std::string(name) : folder + "/" + name;
}

bool save_numbered_png(const std::string& folder, const Picture& picture, std::string& saved, std::string& error) {
    AtomicFile file;
    if (!file.open(folder)) {
        error = "cannot write in " + escaped(folder.empty() ? "." : folder) + ": " + std::strerror(errno);
        return false;
    }
    if (!encode_png(file, picture, error)) return false;
    for (unsigned n = 1; n <= kLastShotNumber; ++n) {
        const std::string name = numbered_name(folder, n);
        if (file.claim(name)) {
            saved = name;
            return true;
        }
        // Only a name already taken leads on to the next number; any other failure would most
        // likely repeat, so it ends the search.
        if (errno != EEXIST) {
            error = "cannot write " + escaped(name) + ": " + std::strerror(errno);
            return false;
        }
    }
    error = "no number is free: " + escaped(numbered_name(folder, 1)) + " to " +
            escaped(numbered_name(folder, kLastShotNumber)) + " are all taken";
    return false;
}

}  // namespace display
