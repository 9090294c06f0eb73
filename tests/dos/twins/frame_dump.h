// The frame (64000 bytes, read back through the library) and the 256 DAC
// registers (768 bytes) written to a file: what the host and the DOS build of
// one program are compared by.
#pragma once

bool dump_frame_and_dac(const char* name);  // false if the file could not be written
