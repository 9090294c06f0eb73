// Interrupt 21h, DOS: the date (2Ah) and time of day (2Ch) from the machine clock.
#pragma once
#include "emu/clock.h"
#include "emu/registers.h"

namespace emu {

class Dos {
public:
    explicit Dos(const Clock& clock) : clock_(clock) {}
    void int_21(Registers& r);

private:
    const Clock& clock_;
};

}  // namespace emu
