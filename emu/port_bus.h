// The I/O port bus: byte ports routed to the device that answers them. A port
// that nothing answers reads FFh and ignores writes, as on an open ISA bus.
#pragma once
#include <cstdint>

#include "emu/cmos.h"
#include "emu/observer.h"
#include "emu/trace.h"
#include "emu/vga_dac.h"
#include "emu/vga_input_status.h"

namespace emu {

class PortBus {
public:
    PortBus(Trace& trace, Cmos& cmos, VgaDac& dac, VgaInputStatus& status)
        : trace_(trace), cmos_(cmos), dac_(dac), status_(status) {}

    void out(uint16_t port, uint8_t value);
    uint8_t in(uint16_t port);

    void set_observer(Observer* o) { observer_ = o; }

private:
    Trace& trace_;
    Cmos& cmos_;
    VgaDac& dac_;
    VgaInputStatus& status_;
    Observer* observer_ = nullptr;
};

}  // namespace emu
