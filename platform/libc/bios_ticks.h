// The BIOS's timer tick count (0040:006Ch: about 18.2 ticks a second, counted
// from midnight), read where each platform keeps it.
#pragma once
#include <stdint.h>

namespace c_time {

uint32_t bios_ticks();

}  // namespace c_time
