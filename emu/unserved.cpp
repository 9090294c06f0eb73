/*
 * Turns each unserved call into a line of text that serves both as the message and as the key for
 * telling it only once. reset() forgets the lines told and reads the strict setting again.
 */
#include "emu/unserved.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "emu/fault.h"

namespace emu {

void Unserved::reset() {
    told_.clear();
    const char* strict = std::getenv("GFX13_STRICT");
    strict_ = strict && std::strcmp(strict, "1") == 0;
}

void Unserved::report(uint8_t interrupt, const char* function_register, uint16_t function) {
    char line[64];
    if (std::strcmp(function_register, "AH") == 0)
        std::snprintf(line, sizeof line, "int %02Xh AH=%02Xh is not emulated", interrupt, unsigned(function & 0xFF));
    else
        std::snprintf(line, sizeof line, "int %02Xh %s=%04Xh is not emulated", interrupt, function_register,
                      unsigned(function));
    if (strict_) fault(std::string(line) + " (GFX13_STRICT=1 stops the program here)");
    if (!told_.insert(line).second) return;
    // Pushes out buffered program output first, so the message follows it when both streams share
    // a terminal.
    std::fflush(stdout);
    std::fprintf(stderr, "emulated PC: %s\n", line);
    std::fflush(stderr);
}

}  // namespace emu
