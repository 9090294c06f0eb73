/*
 * Writes a dump through the host's C streams: dump_open starts the file, dump_write appends, and a
 * failure at either is kept for dump_close to report.
 */
#include <cstdio>

#include "dump_file.h"

namespace {
std::FILE* file;
bool failed;
}  // namespace

bool dump_open(const char* name) {
    file = std::fopen(name, "wb");
    failed = file == nullptr;
    return !failed;
}

void dump_write(const void* bytes, unsigned count) {
    if (file && std::fwrite(bytes, 1, count, file) != count) failed = true;
}

bool dump_close() {
    if (file && std::fclose(file) != 0) failed = true;
    file = nullptr;
    return !failed;
}
