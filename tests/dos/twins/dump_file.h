// The probe's output file, one implementation per platform.
#pragma once

bool dump_open(const char* name);
void dump_write(const void* bytes, unsigned count);
bool dump_close();  // false if anything failed since dump_open
