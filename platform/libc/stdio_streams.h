// The streams <stdio.h>'s calls work on, for the calls beside stdio_files.cpp.
#pragma once
#include "platform/libc/stream.h"

namespace c_stdio {

// The three standard streams (0 input, 1 output, 2 error), opened at the
// first call that needs them, and after them the program's files.
stream* standard_streams();

}  // namespace c_stdio
