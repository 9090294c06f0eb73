// Interrupt 31h, the DPMI host: descriptor allocation (0000h), release (0001h)
// and limit setting (0008h). Function 0300h, the simulated real-mode interrupt,
// arrives through Machine::simulate_real_mode_interrupt, since its register
// structure lives in the client's own memory.
#pragma once
#include "emu/descriptors.h"
#include "emu/registers.h"

namespace emu {

class Dpmi {
public:
    explicit Dpmi(DescriptorTable& descriptors) : descriptors_(descriptors) {}
    void int_31(Registers& r);

private:
    void fail(Registers& r, uint16_t code);
    DescriptorTable& descriptors_;
};

}  // namespace emu
