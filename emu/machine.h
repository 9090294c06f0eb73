// The emulated PC: one object that owns every device, the interrupt dispatch
// and the switch for tracing. The host process has exactly one, machine().
// A device is a member plugged in by the constructor: plugging it lets it
// claim its ports and its interrupt vector and puts it among what reset()
// resets, so a new device needs no edit anywhere else.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "emu/bios/console.h"
#include "emu/bios/keyboard_bios.h"
#include "emu/bios/keyboard_interrupt.h"
#include "emu/bios/timer_tick.h"
#include "emu/bios/video_bios.h"
#include "emu/chips/cmos.h"
#include "emu/chips/interrupt_controller.h"
#include "emu/chips/interval_timer.h"
#include "emu/chips/keyboard_controller.h"
#include "emu/chips/speaker_wave.h"
#include "emu/chips/system_control_port.h"
#include "emu/chips/vga_dac.h"
#include "emu/chips/vga_input_status.h"
#include "emu/clock.h"
#include "emu/descriptors.h"
#include "emu/dos/dos.h"
#include "emu/dos/dpmi.h"
#include "emu/dos/mouse_driver.h"
#include "emu/interrupt_delivery.h"
#include "emu/memory.h"
#include "emu/observer.h"
#include "emu/port_bus.h"
#include "emu/registers.h"
#include "emu/trace.h"
#include "emu/unserved.h"
#include "emu/vector_table.h"
#include "pc/mode_13h.h"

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
    // key scripted, DOS's memory blocks laid out (emu/dos/dos_memory.h), host
    // clock, no descriptors, tracing off and the log empty; the interrupt
    // controllers, the timer and the keyboard controller as the BIOS leaves
    // them, the BIOS's tick count at the time of day, interrupts on, the
    // speaker silent and heard by nobody.
    void reset();

    // Records ports, interrupts, console output and (unless told otherwise)
    // memory stores into trace(). Tracing stores slows every store down.
    void set_tracing(bool on, bool with_stores = true);

    // A software interrupt: it reaches the service its vector leads to. One
    // whose vector leads to no service returns the registers unchanged, as an
    // IRET stub would; where no service of this PC takes the interrupt at all,
    // the call is told to `unserved` (emu/unserved.h).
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
    Unserved unserved;
    Memory memory{trace};
    VectorTable vectors{memory};
    Clock clock;
    Cmos cmos;
    VgaDac dac;
    VgaInputStatus input_status{clock};
    PortBus ports{trace};
    Console console{trace};
    VideoBios video{memory, console, dac};
    Dos dos{clock, memory, console};
    DescriptorTable descriptors;
    Dpmi dpmi{descriptors};
    MouseDriver mouse{vectors, memory, video};
    KeyboardBios keyboard{memory};
    // The chips behind the timer's and the keyboard's interrupts, the BIOS's
    // handlers of both, the speaker, and how interrupts reach the program
    // (emu/interrupt_delivery.h).
    InterruptControllers pics;
    IntervalTimer timer{clock};
    SystemControlPort system_control{timer};
    KeyboardController keyboard_controller;
    BiosTimerTick timer_tick{memory, clock, pics, [this](uint8_t n) { take_vector(n); }};
    BiosKeyboardInterrupt keyboard_interrupt{memory, keyboard_controller, keyboard, pics};
    InterruptDelivery delivery{clock, timer, pics, keyboard_controller, keyboard, [this](uint8_t n) { take_vector(n); }};
    SpeakerWave speaker{clock, timer, system_control};

    // The program enters the machine (a port, an interrupt, the tick clock):
    // what has fallen due is delivered, and the speaker's sound catches up.
    // `touching_interrupts`: through a port of the chips behind the interrupts.
    void entered(bool touching_interrupts = true);
    // A key going down (its make code) or up (its break code) at the keyboard,
    // to the keyboard controller as a keyboard sends it (its shift keys are
    // left to the caller's shift flags). false if the keyboard's buffer is full.
    bool key_goes(const Keystroke& k, bool up);
    // The steady clock from `nanos_since_1970` (GFX13_CLOCK=steady), and the
    // timer, the BIOS's tick count and the beam started afresh on it.
    void use_steady_clock(int64_t nanos_since_1970);
    // GFX13_KEYS: the script's times counted from now.
    void script_keys(const std::vector<TimedKey>& keys);
    // Runs the service a vector leads to, as the CPU does for a hardware
    // interrupt (nothing traced: the program did not call it).
    void take_vector(uint8_t number);

    static constexpr unsigned kDisplayWidth = MODE_13H_WIDTH, kDisplayHeight = MODE_13H_HEIGHT;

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
        if constexpr (requires { device.tell_unserved_to(unserved); }) device.tell_unserved_to(unserved);
        if constexpr (requires { device.reset(); }) resets_.push_back([&device] { device.reset(); });
    }

    bool program_service_missing(uint8_t number) const;
    bool wait_for_scripted_key();
    static bool touches_interrupts(uint16_t port);
    unsigned clock_source_ = 0;

    std::vector<std::function<void()>> resets_;
    Observer* observer_ = nullptr;
};

Machine& machine();

}  // namespace emu
