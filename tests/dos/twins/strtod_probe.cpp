// strtod's table (tests/shared/c_library_table.h, print_reals) printed with the
// program's own C library: the DOS program and its host build print the same.
#include <errno.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>

#include "c_library_table.h"

namespace {

void print(const char* format, ...) {
    va_list args;
    va_start(args, format);
    vprintf(format, args);
    va_end(args);
}

int* error_number() { return &errno; }

}  // namespace

int main() {
    c_library_table::calls c{};
    c.strtod = strtod;
    c.error_number = error_number;
    c.print = print;
    c_library_table::print_reals(c);
    return 0;
}
