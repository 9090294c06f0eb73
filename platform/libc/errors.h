// errno: the C library's error number, set from DOS's error codes.
#pragma once
#include <stdint.h>

namespace c_errors {

// The program's errno (the one __errno_location, and with it <errno.h>'s
// errno, gives a client).
int& number();
// Sets errno from a DOS error code (dos_files.h); returns -1, so that a call
// can `return c_errors::from_dos(error);`.
int from_dos(uint16_t dos_error);
// Sets errno to one of <errno.h>'s values; returns -1.
int set(int value);

}  // namespace c_errors
