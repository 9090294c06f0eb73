// The program's environment on DOS, as the start-up found it.
#pragma once
#include "platform/libc/program_memory.h"

// Set by the start-up before the program's main.
extern dos_conventional_memory dos_program_memory;

extern "C" char* getenv(const char* name) noexcept;
