// Port 61h, the AT's system control port B. Bit 0 is counter 2's gate, bit 1
// lets counter 2's output through to the speaker; bits 2 and 3 (parity and
// channel checks) are kept as written. A read gives those back with bit 4,
// which toggles with every memory refresh request (counter 1: every 18
// clocks, 15 us), and bit 5, counter 2's output, so that programs that time
// short delays by either see them move as on a PC.
#pragma once
#include <cstdint>
#include <functional>

#include "emu/chips/interval_timer.h"

namespace emu {

class PortBus;

class SystemControlPort {
public:
    explicit SystemControlPort(IntervalTimer& timer) : timer_(timer) {}

    void reset() { written_ = 0; }
    void claim_ports(PortBus& bus);

    void write(uint8_t value);
    uint8_t read() const;

    // Whether counter 2's output reaches the speaker (bit 1), as written.
    bool speaker_data() const;
    bool speaker_gate() const;

    // Called before a write changes the speaker's bits.
    void on_change(std::function<void()> before) { before_change_ = std::move(before); }

private:
    IntervalTimer& timer_;
    uint8_t written_ = 0;
    std::function<void()> before_change_;
};

}  // namespace emu
