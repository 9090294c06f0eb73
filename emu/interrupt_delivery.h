// How the hardware's interrupts reach the program. The program runs on the
// host's CPU, not on an emulated one, so the machine can only interrupt it
// where it enters the machine: at each port access, each interrupt call, each
// read of the tick clock, and while it waits (for a retrace, for a key).
// There, everything that has fallen due since the last entry happens in the
// order of its time: each edge of counter 0's output raises IRQ 0 once, each
// scripted key code goes to the keyboard controller when its time has come
// (and raises IRQ 1 when the controller loads it), and after each of these
// the CPU takes every interrupt the controllers have due, while the program
// has interrupts on, through the vector table, to the program's handler or
// the BIOS's. A handler is never entered again while it runs: nothing is
// delivered until it returns, and what fell due meanwhile comes then, each
// once. A program that never enters the machine sees no interrupt at all.
//
// What falls due while the delivery runs (a slow handler) waits for the next
// entry, so that the program always gets on. A timer edge more than kMostLate
// behind is lost, as a PC whose handler cannot keep up loses ticks: on the
// host's clock a handler slower than its timer would otherwise never let the
// program run again.
//
// Waiting: on the host's clock a wait sleeps until its end or the next thing
// due, whichever comes first; on the steady clock it moves the clock there.
// Each entry moves the steady clock on by kSteadyStep, so that a loop that
// polls a port or the tick clock sees time pass.
#pragma once
#include <cstdint>
#include <functional>

#include "emu/bios/keyboard_bios.h"
#include "emu/chips/interrupt_controller.h"
#include "emu/chips/interval_timer.h"
#include "emu/chips/keyboard_controller.h"
#include "emu/clock.h"
#include "emu/outside/key_feed.h"

namespace emu {

class InterruptDelivery {
public:
    static constexpr int64_t kSteadyStep = 1000;  // nanoseconds of machine time per entry
    // The longest nap of a wait on the host's clock: the window stays live.
    static constexpr int64_t kLongestNap = 5000000;
    static constexpr int64_t kMostLate = 2 * Clock::kNanosPerSecond;

    // `take` runs the service a vector leads to; `nap` is called between the
    // naps of a long wait (the window's chance to answer).
    InterruptDelivery(Clock& clock, IntervalTimer& timer, InterruptControllers& pics, KeyboardController& keyboard,
                      const KeyboardBios& bios, std::function<void(uint8_t)> take)
        : clock_(clock), timer_(timer), pics_(pics), keyboard_(keyboard), bios_(bios), take_(std::move(take)) {}

    // Interrupts on, nothing delivered yet, no scripted key.
    void reset();

    // The CPU's interrupt flag as the program sets it (sti, cli).
    void set_enabled(bool on);
    bool enabled() const { return enabled_; }
    // True while a hardware interrupt's handler runs.
    bool in_handler() const { return in_handler_; }

    // The program enters the machine; `touches_interrupts` when it is through
    // a port of the interrupt controllers, the timer or the keyboard
    // controller, whose access may make something deliverable at the next entry.
    void entered(bool touches_interrupts = true);
    // Everything due up to now, in order.
    void deliver_due();
    // The program waits until `nanos` of the monotonic clock (or, on a fake
    // clock that the test moves, not at all).
    void wait_until(int64_t nanos);
    // The next time something falls due, or -1.
    int64_t next_due();

    // Something changed outside the ports (a script, a key, the clock): the
    // next entry looks again.
    void touch() { touched_ = true; }

    void between_naps(std::function<void()> f) { nap_ = std::move(f); }
    KeyFeed& feed() { return feed_; }

private:
    bool deliver_one(int64_t now);
    int64_t next_edge();
    void take_interrupts();

    Clock& clock_;
    IntervalTimer& timer_;
    InterruptControllers& pics_;
    KeyboardController& keyboard_;
    const KeyboardBios& bios_;
    std::function<void(uint8_t)> take_;
    std::function<void()> nap_;
    KeyFeed feed_;
    bool enabled_ = true, in_handler_ = false;
    int64_t edges_ = 0;  // counter 0's edges delivered since its count was loaded
    uint32_t epoch_ = 0;
    bool edge_known_ = false;
    // On the host's clock, after a delivery that left nothing waiting: nothing
    // falls due before `quiet_until_` unless an access since has touched the
    // chips (`touched_`), so an entry before then need not read the clock.
    int64_t quiet_until_ = 0;
    bool touched_ = true;
    int64_t next_edge_ = -1;
};

}  // namespace emu
