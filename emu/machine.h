// The emulated PC: one object that owns every device, the interrupt dispatch
// and the switch for tracing. The host process has exactly one, machine().
// A device is a member plugged in by the constructor: plugging it lets it
// claim its ports and its interrupt vector and puts it among what reset()
// resets, so a new device needs no edit anywhere else.
#pragma once
#include <cstdint>
#include <functional>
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
    // Its devices' ports and services hold on to it.
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    // Power-on state: memory zeroed but for the interrupt vector table and the
    // entry points it leads to, CMOS defaults, text mode, DAC black with the
    // pixel mask open, a mouse driver loaded, the keyboard buffer empty and no
    // key scripted, DOS's memory blocks laid out (emu/dos_memory.h), host
    // clock, no descriptors, tracing off and the log empty.
    void reset();

    // Records ports, interrupts, console output and (unless told otherwise)
    // memory stores into trace(). Tracing stores slows every store down.
    void set_tracing(bool on, bool with_stores = true);

    // A software interrupt: it reaches the service its vector leads to. One
    // whose vector leads to no service returns the registers unchanged, as an
    // IRET stub would.
    void interrupt(uint8_t number, Registers& r);

    // DPMI function 0300h as the client issues it: `call` holds AX = 0300h, the
    // interrupt number in BL, the flags in BH and the count of stack words to
    // copy in CX; `structure` is the real-mode register structure the client's
    // ES:EDI points at. The interrupt is reflected to real mode with it. This
    // host has no protected-mode stack to copy words from: CX is only checked
    // against the most the DOS host copies, and a larger count is refused.
    // Returns the call's own registers as the host leaves them (carry, AX).
    Registers simulate_real_mode_interrupt(const Registers& call, Registers& structure);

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
    PortBus ports{trace};
    Console console{trace};
    VideoBios video{memory, console, dac};
    Dos dos{clock, memory};
    DescriptorTable descriptors;
    Dpmi dpmi{descriptors};
    MouseDriver mouse{vectors, memory, video};
    KeyboardBios keyboard{memory};

    static constexpr unsigned kDisplayWidth = 320, kDisplayHeight = 200;

    // What the monitor shows in mode 13h: each frame byte through the pixel mask
    // and the DAC, row by row. Empty in any other mode.
    std::vector<DacColour> display() const;

private:
    // Lets `device` claim what it answers and resets it with the machine, in
    // the order plugged: a device may rely on those plugged before it.
    template <typename Device>
    void plug(Device& device) {
        if constexpr (requires { device.claim_ports(ports); }) device.claim_ports(ports);
        if constexpr (requires { device.claim_vector(vectors); }) device.claim_vector(vectors);
        if constexpr (requires { device.reset(); }) resets_.push_back([&device] { device.reset(); });
    }

    std::vector<std::function<void()>> resets_;
    Observer* observer_ = nullptr;
};

Machine& machine();

}  // namespace emu
