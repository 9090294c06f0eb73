// What the start-up promises a program: static objects constructed before main
// and destroyed after it, .bss cleared, the command line as argc and argv.
// With the argument `dirty` it leaves its .bss filled with 0xAA behind, for a
// second run in the same memory to find cleared.
#include <stdint.h>

#include "platform/console.h"

namespace {

uint8_t zeroed[4096];

struct announcer {
    announcer() { console_printf("constructed\n"); }
    ~announcer() { console_printf("destroyed\n"); }
} announced;

bool streq(const char* a, const char* b) {
    while (*a && *a == *b) ++a, ++b;
    return *a == *b;
}

}  // namespace

int main(int argc, char** argv) {
    unsigned nonzero = 0;
    for (uint8_t byte : zeroed) nonzero += byte != 0;
    console_printf("main: %u non-zero bytes in .bss\n", nonzero);
    // The program's path, with / for DOS's \ so that it reads the same anywhere.
    for (char* c = argv[0]; *c; ++c)
        if (*c == '\\') *c = '/';
    for (int i = 0; i < argc; ++i) console_printf("argv[%d] %s\n", i, argv[i]);
    if (argc == 2 && streq(argv[1], "dirty"))
        for (uint8_t& byte : zeroed) byte = 0xAA;
    return argc == 1 ? 0 : 3;
}
