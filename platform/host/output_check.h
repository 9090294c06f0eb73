// The program's standard output checked at its end (output_check.cpp).
#pragma once

namespace platform {

// A standard stream the program was started without (a closed descriptor) is
// given one that refuses writes, before anything opens a file: otherwise the
// first file opened would take its number, and the console would write into
// it. Called by the start-up first of all.
void hold_closed_standard_streams();

// Reports output that could not be written and ends the program with status 1;
// returns when all was written. Called by the start-up last of all.
void check_output_at_end();

}  // namespace platform
