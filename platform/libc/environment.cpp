// getenv: the value is copied out of DOS's environment block (which on pm32
// is not the program's memory, and on the host lies in the emulated PC) into
// one buffer, which the next call may overwrite, as C allows. Names are
// matched as given: DOS's SET makes them upper case.
#include <stdint.h>

#include "pc/constants.h"
#include "platform/libc/c_name.h"
#include "platform/libc/program_memory.h"

namespace {

constexpr unsigned kEnvironmentBytes = 0x8000;  // the most DOS gives an environment
char value[256];

}  // namespace

extern "C" char* C_NAME(getenv)(const char* name) noexcept {
    const dos_conventional_memory m = c_program_memory();
    if (m.psp == 0 || name == nullptr || name[0] == '\0') return nullptr;
    const uint16_t block = uint16_t(m.read_byte(m.psp, PSP_ENVIRONMENT_SEGMENT) |
                                    m.read_byte(m.psp, PSP_ENVIRONMENT_SEGMENT + 1) << 8);
    if (block == 0) return nullptr;
    unsigned at = 0;
    while (at < kEnvironmentBytes && m.read_byte(block, uint16_t(at)) != 0) {
        unsigned i = 0;
        while (name[i] != '\0' && m.read_byte(block, uint16_t(at + i)) == uint8_t(name[i])) ++i;
        const bool match = name[i] == '\0' && m.read_byte(block, uint16_t(at + i)) == '=';
        unsigned end = at;
        while (end < kEnvironmentBytes && m.read_byte(block, uint16_t(end)) != 0) ++end;
        if (match) {
            unsigned n = 0;
            for (unsigned k = at + i + 1; k < end && n < sizeof value - 1; ++k) value[n++] = char(m.read_byte(block, uint16_t(k)));
            value[n] = '\0';
            return value;
        }
        at = end + 1;
    }
    return nullptr;
}
