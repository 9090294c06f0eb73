/*
 * Reads the BIOS tick count straight from its data area.
 */
#include "pc/constants.h"
#include "platform/dos/segment_access.h"
#include "platform/libc/bios_ticks.h"

// The BIOS restarts this count at midnight, so a later reading can be smaller.
uint32_t c_time::bios_ticks() { return platform::segment_load<uint32_t>(BIOS_DATA_SEGMENT, BDA_TICK_COUNT); }
