// Line ends as DOS writes them: each "\n" goes out as CR LF, the text between
// in as few writes as its length allows.
#include "platform/dos/dos_write.h"

extern "C" void dos_write_text(uint16_t handle, const char* text, unsigned length) {
    static const char kLineEnd[2] = {'\r', '\n'};
    unsigned start = 0;
    for (unsigned i = 0; i < length; ++i) {
        if (text[i] != '\n') continue;
        if (i > start) dos_write_bytes(handle, text + start, i - start);
        dos_write_bytes(handle, kLineEnd, 2);
        start = i + 1;
    }
    if (length > start) dos_write_bytes(handle, text + start, length - start);
}
