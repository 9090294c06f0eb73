// What the start-up tells getenv (platform/dos/environment.h).
#include "platform/dos/environment.h"

dos_conventional_memory dos_program_memory;

dos_conventional_memory c_program_memory() { return dos_program_memory; }
