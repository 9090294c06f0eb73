// Output for the DPMI host's test programs: strings and hexadecimal numbers,
// straight to DOS standard output.
#pragma once
#include <stdint.h>

#include "platform/dos/dos_write.h"

namespace dpmi_test {

inline void print(const char* text) {
    uint32_t n = 0;
    while (text[n] != 0) ++n;
    dos_write_bytes(DOS_STANDARD_OUTPUT, text, n);
}

inline void print_hex(uint32_t value, unsigned digits) {
    char text[9];
    for (unsigned i = 0; i < digits; ++i) text[i] = "0123456789ABCDEF"[(value >> (4 * (digits - 1 - i))) & 15];
    text[digits] = 0;
    print(text);
}

inline void print_decimal(uint32_t value) {
    char text[11];
    unsigned i = sizeof text - 1;
    text[i] = 0;
    do {
        text[--i] = char('0' + value % 10);
        value /= 10;
    } while (value != 0);
    print(text + i);
}

// "<what>: carry 0", or "<what>: carry 1, error XXXX" with the DPMI error code;
// no line end, for the caller to add to.
inline void print_carry(const char* what, bool failed, uint16_t error) {
    print(what);
    print(failed ? ": carry 1, error " : ": carry 0");
    if (failed) print_hex(error, 4);
}

// "<what>: yes" or "<what>: no", with the line end.
inline void print_yes_no(const char* what, bool yes) {
    print(what);
    print(yes ? ": yes\r\n" : ": no\r\n");
}

}  // namespace dpmi_test
