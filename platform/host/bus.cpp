// The host's I/O bus: every port access goes to the emulated PC's port bus.
#include "platform/bus.h"

#include "emu/machine.h"
#include "platform/host/program_thread.h"

extern "C" void bus_out(uint16_t port, uint8_t value) { platform::program_machine().ports.out(port, value); }

extern "C" uint8_t bus_in(uint16_t port) { return platform::program_machine().ports.in(port); }
