#include "display/numbered_name.h"

#include <sys/stat.h>

#include <cstdio>

namespace display {

std::string next_numbered_name(const std::string& folder) {
    char name[32];
    for (unsigned n = 1;; ++n) {
        std::snprintf(name, sizeof name, "gfx13-%04u.png", n);
        const std::string path = folder.empty() ? std::string(name) : folder + "/" + name;
        struct stat st;
        if (stat(path.c_str(), &st) != 0 || n == 9999) return path;
    }
}

}  // namespace display
