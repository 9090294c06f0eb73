#include "platform/dos/command_line.h"

namespace {

bool separates(char c) { return c == ' ' || c == '\t'; }
bool ends(const char* tail, unsigned i, unsigned length) { return i >= length || tail[i] == '\r'; }

}  // namespace

// A double quote groups what it encloses into one word and is dropped, as the
// C start-ups of DOS compilers do it: 2n backslashes before a quote stand for
// n backslashes and the quote groups; 2n + 1 stand for n and a literal quote.
// Any other backslash is itself, so paths stay as typed.
extern "C" int split_command_tail(const char* tail, unsigned length, char* storage, char** argv, int argc,
                                  int capacity) {
    unsigned i = 0;
    while (!ends(tail, i, length) && argc + 1 < capacity) {
        if (separates(tail[i])) {
            ++i;
            continue;
        }
        argv[argc++] = storage;
        bool quoted = false;
        while (!ends(tail, i, length) && (quoted || !separates(tail[i]))) {
            unsigned backslashes = 0;
            while (!ends(tail, i, length) && tail[i] == '\\') ++backslashes, ++i;
            if (!ends(tail, i, length) && tail[i] == '"') {
                for (unsigned b = 0; b < backslashes / 2; ++b) *storage++ = '\\';
                if (backslashes % 2 == 1)
                    *storage++ = '"';
                else
                    quoted = !quoted;
                ++i;
                continue;
            }
            for (unsigned b = 0; b < backslashes; ++b) *storage++ = '\\';
            if (!ends(tail, i, length) && (quoted || !separates(tail[i]))) *storage++ = tail[i++];
        }
        *storage++ = '\0';
    }
    argv[argc] = nullptr;
    return argc;
}
