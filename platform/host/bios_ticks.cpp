/*
 * Reads the BIOS tick count straight from the emulated PC's memory.
 */
#include <cstring>

#include "pc/constants.h"
#include "platform/host/program_thread.h"
#include "platform/libc/bios_ticks.h"

uint32_t c_time::bios_ticks() {
    uint32_t count;
    // A byte copy, so the address needs no alignment.
    std::memcpy(&count, platform::program_machine().memory.bytes() + BIOS_DATA_SEGMENT * PARAGRAPH_BYTES + BDA_TICK_COUNT,
                sizeof count);
    return count;
}
