// Line ends as DOS writes them: each "\n" goes out as CR LF, the text between
// in as few writes as its length allows. The first failed write stops the
// text: what follows it would land out of order, if at all.
#include "platform/dos/dos_write.h"

namespace {
bool standard_output_lost = false;
}

extern "C" int dos_standard_output_lost(void) { return standard_output_lost ? 1 : 0; }

extern "C" int dos_write_text(uint16_t handle, const char* text, unsigned length) {
    static const char kLineEnd[2] = {'\r', '\n'};
    unsigned start = 0;
    bool written = true;
    for (unsigned i = 0; i < length && written; ++i) {
        if (text[i] != '\n') continue;
        if (i > start) written = dos_write_bytes(handle, text + start, i - start) != 0;
        if (written) written = dos_write_bytes(handle, kLineEnd, 2) != 0;
        start = i + 1;
    }
    if (written && length > start) written = dos_write_bytes(handle, text + start, length - start) != 0;
    if (!written && handle == DOS_STANDARD_OUTPUT) standard_output_lost = true;
    return written ? 1 : 0;
}
