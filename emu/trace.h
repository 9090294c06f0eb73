// A switchable record of what a program did to the machine: port accesses,
// interrupts, memory stores and console output, each stamped with one running
// sequence number so that tests can tell the order across kinds.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "emu/registers.h"

namespace emu {

struct PortAccess {
    uint64_t seq;
    bool write;
    uint16_t port;
    uint8_t value;
    bool operator==(const PortAccess& o) const { return write == o.write && port == o.port && value == o.value; }
};

struct InterruptCall {
    uint64_t seq;
    uint8_t number;
    Registers in;
    Registers out;
};

struct Store {
    uint64_t seq;
    uint32_t linear;  // address of the lowest byte written
    uint8_t width;    // bytes: 1, 2 or 4
    uint32_t value;
};

struct SegmentLoad {
    uint64_t seq;
    uint16_t selector;  // loaded into the frame-access segment register
};

struct ConsoleWrite {
    uint64_t seq;
    std::string text;
};

class Trace {
public:
    bool enabled() const { return enabled_; }
    bool stores_enabled() const { return enabled_ && stores_enabled_; }
    void enable(bool on, bool with_stores = true) {
        enabled_ = on;
        stores_enabled_ = with_stores;
    }
    void clear();

    void port(bool write, uint16_t port, uint8_t value);
    void interrupt(uint8_t number, const Registers& in, const Registers& out);
    void store(uint32_t linear, uint8_t width, uint32_t value);
    void console(const std::string& text);
    void segment_load(uint16_t selector);

    const std::vector<PortAccess>& ports() const { return ports_; }
    const std::vector<InterruptCall>& interrupts() const { return interrupts_; }
    const std::vector<Store>& stores() const { return stores_; }
    const std::vector<ConsoleWrite>& console_writes() const { return console_; }
    const std::vector<SegmentLoad>& segment_loads() const { return segment_loads_; }

private:
    bool enabled_ = false;
    bool stores_enabled_ = true;
    uint64_t next_seq_ = 0;
    std::vector<PortAccess> ports_;
    std::vector<InterruptCall> interrupts_;
    std::vector<Store> stores_;
    std::vector<ConsoleWrite> console_;
    std::vector<SegmentLoad> segment_loads_;
};

}  // namespace emu
