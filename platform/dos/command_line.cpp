#include "platform/dos/command_line.h"

namespace {
bool separates(char c) { return c == ' ' || c == '\t'; }
}  // namespace

extern "C" int split_command_tail(const char* tail, unsigned length, char* storage, char** argv, int argc,
                                  int capacity) {
    unsigned i = 0;
    while (i < length && tail[i] != '\r' && argc + 1 < capacity) {
        if (separates(tail[i])) {
            ++i;
            continue;
        }
        argv[argc++] = storage;
        while (i < length && tail[i] != '\r' && !separates(tail[i])) *storage++ = tail[i++];
        *storage++ = '\0';
    }
    argv[argc] = nullptr;
    return argc;
}
