// The emulated PC: one object that owns every device, the interrupt dispatch
// and the switch for tracing. The host process has exactly one, machine().
#pragma once
#include <cstdint>
#include <vector>

#include "emu/clock.h"
#include "emu/cmos.h"
#include "emu/console.h"
#include "emu/descriptors.h"
#include "emu/dos.h"
#include "emu/dpmi.h"
#include "emu/keyboard_bios.h"
#include "emu/memory.h"
#include "emu/mouse_driver.h"
#include "emu/observer.h"
#include "emu/port_bus.h"
#include "emu/registers.h"
#include "emu/trace.h"
#include "emu/vector_table.h"
#include "emu/vga_dac.h"
#include "emu/vga_input_status.h"
#include "emu/video_bios.h"

namespace emu {

class Machine {
public:
    Machine();

    // Power-on state: memory zeroed but for the interrupt vector table and the
    // entry points it leads to, CMOS defaults, text mode, DAC black with the
    // pixel mask open, a mouse driver loaded, the keyboard buffer empty and no
    // key scripted, host clock, no descriptors, tracing off and the log empty.
    void reset();

    // Records ports, interrupts, console output and (unless told otherwise)
    // memory stores into trace(). Tracing stores slows every store down.
    void set_tracing(bool on, bool with_stores = true);

    // A software interrupt. One with no handler returns the registers unchanged,
    // as an IRET stub would.
    void interrupt(uint8_t number, Registers& r);

    // DPMI function 0300h as the client issues it: `call` holds AX = 0300h, the
    // interrupt number in BL, the flags in BH and the count of stack words to
    // copy in CX; `structure` is the real-mode register structure the client's
    // ES:EDI points at. The interrupt is reflected to real mode with it. This
    // host has no protected-mode stack to copy words from, so CX is not used.
    void simulate_real_mode_interrupt(const Registers& call, Registers& structure);

    // One observer at a time, or none (nullptr). It stays through reset():
    // whoever looks at the machine is not part of it.
    void attach(Observer* o);
    Observer* observer() const { return observer_; }

    Trace trace;
    Memory memory{trace};
    VectorTable vectors{memory};
    Clock clock;
    Cmos cmos;
    VgaDac dac;
    VgaInputStatus input_status{clock};
    PortBus ports{trace, cmos, dac, input_status};
    Console console{trace};
    VideoBios video{memory, console, dac};
    Dos dos{clock};
    DescriptorTable descriptors;
    Dpmi dpmi{descriptors};
    MouseDriver mouse{vectors};
    KeyboardBios keyboard{memory};

    static constexpr unsigned kDisplayWidth = 320, kDisplayHeight = 200;

    // What the monitor shows in mode 13h: each frame byte through the pixel mask
    // and the DAC, row by row. Empty in any other mode.
    std::vector<DacColour> display() const;

private:
    void dispatch(uint8_t number, Registers& r);

    Observer* observer_ = nullptr;
};

Machine& machine();

}  // namespace emu
