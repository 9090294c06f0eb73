// The C library's table (tests/shared/c_library_table.h) printed with the program's
// own C library: the DOS program in DOSBox and its host build, whose calls
// are routed to gfx13's as a client's are, print the same; on the host the
// same table is held against glibc's (c_library_test.cpp).
#include <ctype.h>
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
int absolute(int n) { return abs(n); }
long long_absolute(long n) { return labs(n); }
div_t divide(int a, int b) { return div(a, b); }

}  // namespace

int main() {
    const c_library_table::calls c{strtol, strtoul, nullptr, atoi, atol, sscanf, snprintf, qsort, bsearch, rand, srand,
                                   absolute, long_absolute, divide,
                                   {isalnum, isalpha, isblank, iscntrl, isdigit, isgraph, islower, isprint, ispunct,
                                    isspace, isupper, isxdigit},
                                   tolower, toupper, error_number, print};
    c_library_table::print(c);
    return 0;
}
