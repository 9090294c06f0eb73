/* The DOS command tail split into arguments, as the start-up hands them to main. */
#ifndef GFX13_PLATFORM_DOS_COMMAND_LINE_H
#define GFX13_PLATFORM_DOS_COMMAND_LINE_H

#ifdef __cplusplus
extern "C" {
#endif

/* Splits `length` bytes of `tail` at spaces and tabs outside double quotes (a
 * CR ends it early; quotes group and are dropped, \" is a quote) into
 * `storage` (length + 1 bytes at least) and appends one pointer per word to
 * argv from index argc on, at most `capacity` pointers in all including the
 * terminating null one. Returns the new argument count. */
int split_command_tail(const char* tail, unsigned length, char* storage, char** argv, int argc, int capacity);

#ifdef __cplusplus
}

#include <stdint.h>

/* The program's path follows the environment's strings (DOS 3 and later):
 * each string ends in a NUL and one more NUL ends them, so the first zero word
 * marks their end, also in an environment without strings (two NULs). A word
 * count follows, then the path. `peekb(at)` reads byte `at` of the
 * environment; nothing past its first 32 KB is read. */
template <class PeekByte>
void environment_program_path(PeekByte peekb, char* path, unsigned capacity) {
    constexpr uint32_t kEnvironmentLimit = 0x8000;
    uint32_t at = 0;
    while (at + 1 < kEnvironmentLimit && (peekb(at) | peekb(at + 1)) != 0) ++at;
    unsigned length = 0;
    if (at + 3 < kEnvironmentLimit && (peekb(at + 2) | peekb(at + 3)) != 0)
        for (at += 4; length + 1 < capacity && at < kEnvironmentLimit; ++at) {
            const char c = char(peekb(at));
            if (c == '\0') break;
            path[length++] = c;
        }
    path[length] = '\0';
}
#endif
#endif
