// The 8254 programmable interval timer at 40h-43h, clocked at 1,193,180 Hz
// from the machine's clock. Counter 0 drives IRQ 0, counter 1 the memory
// refresh (programmed, not used), counter 2 the speaker, gated by port 61h.
//
// A control word on 43h chooses a counter, how its count is read and written
// (low byte, high byte, or low then high), its mode and BCD (taken, counted
// in binary); access 00 latches the count; counter select 11 is the 8254's
// read-back, which latches the count, the status or both of several counters.
// Writing a counter's whole count loads it and starts it counting at once.
// The modes programs use are modelled exactly: 2 (rate generator: output low
// for one clock every count), 3 (square wave: output high for the first half
// of the count, low for the second), and 0 (output high at terminal count,
// once); 1, 4 and 5 count as 0 does, 6 and 7 are 2 and 3. Power-on is what
// the BIOS leaves: counter 0 in mode 3 with the full count (18.2 Hz), counter
// 1 in mode 2 with 18 (refresh), counter 2 in mode 3 with 1331 (the BIOS's
// beep), its gate closed.
#pragma once
#include <array>
#include <cstdint>
#include <functional>

#include "emu/clock.h"

namespace emu {

class PortBus;

class IntervalTimer {
public:
    explicit IntervalTimer(const Clock& clock) : clock_(clock) {}

    void reset();
    // Ports 40h-43h.
    void claim_ports(PortBus& bus);

    void write_control(uint8_t value);
    void write_count(unsigned counter, uint8_t value);
    uint8_t read_count(unsigned counter);

    // The clock's time source changed: every counter counts again from now,
    // with what it was loaded with.
    void restart_counting();

    // Counter 2's gate (port 61h bit 0). A rising gate restarts the count.
    void set_gate(unsigned counter, bool high);

    // Called before anything changes a counter's counting, with the counter:
    // whoever follows its output (the speaker) catches up to now first.
    void on_change(std::function<void(unsigned)> before) { before_change_ = std::move(before); }

    // What the counter holds and does, at a time of the PIT clock (ticks).
    uint32_t reload(unsigned counter) const { return counters_[counter].reload; }
    uint8_t mode(unsigned counter) const { return counters_[counter].mode; }
    bool counting(unsigned counter) const { return counters_[counter].counting && counters_[counter].gate; }
    uint16_t count_at(unsigned counter, int64_t ticks) const;
    bool output_at(unsigned counter, int64_t ticks) const;
    // Rising edges of the output since the count was loaded, up to `ticks`,
    // and the tick of the n-th (n >= 1), or -1 if it never comes.
    int64_t edges_until(unsigned counter, int64_t ticks) const;
    int64_t edge_tick(unsigned counter, int64_t n) const;
    // Bumped at each load of the counter: edges count afresh from there.
    uint32_t epoch(unsigned counter) const { return counters_[counter].epoch; }

    int64_t now() const { return clock_.pit_ticks(); }

private:
    struct Counter {
        uint8_t mode = 3, access = 3;
        bool bcd = false;
        uint32_t reload = 65536;
        bool counting = false, gate = true, null_count = true;
        int64_t start = 0;
        uint32_t epoch = 0;
        bool high_byte_next_write = false;
        uint8_t low_byte = 0;
        bool count_latched = false, high_byte_next_read = false, status_latched = false;
        uint16_t latch = 0;
        uint8_t status = 0;
    };
    void load(unsigned counter, uint32_t value);
    void latch_count(unsigned counter);
    uint8_t status_of(unsigned counter) const;
    bool periodic(unsigned counter) const { return (counters_[counter].mode & 3) == 2 || (counters_[counter].mode & 3) == 3; }
    void changing(unsigned counter) {
        if (before_change_) before_change_(counter);
    }

    const Clock& clock_;
    std::array<Counter, 3> counters_{};
    std::function<void(unsigned)> before_change_;
};

}  // namespace emu
