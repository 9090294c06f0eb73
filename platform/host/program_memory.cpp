// getenv's view of the program on the host: the emulated DOS's PSP and the
// emulated PC's first megabyte, where DOS put the program's environment.
#include "emu/dos/dos_memory.h"
#include "emu/memory.h"
#include "platform/host/program_thread.h"
#include "platform/libc/program_memory.h"

namespace {

uint8_t read_byte(uint16_t segment, uint16_t offset) {
    return platform::program_machine().memory.bytes()[emu::Memory::linear(segment, offset)];
}

}  // namespace

dos_conventional_memory c_program_memory() { return {emu::DosMemory::kProgramSegment, read_byte}; }
