// The I/O port bus: byte ports routed to the device that claimed them when it
// was attached. A port that nothing answers reads FFh and ignores writes, as
// on an open ISA bus.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "emu/observer.h"
#include "emu/trace.h"

namespace emu {

class PortBus {
public:
    using Reader = std::function<uint8_t()>;
    using Writer = std::function<void(uint8_t)>;

    explicit PortBus(Trace& trace) : trace_(trace), claimed_(kPorts, kNone) {}

    // A device answers `port`: reads through `read`, writes through `write`.
    // Either may be empty, for a port that is only written or only read. A
    // port is claimed once: a second claim would hide the first device.
    void claim(uint16_t port, Reader read, Writer write);

    void out(uint16_t port, uint8_t value);
    uint8_t in(uint16_t port);

    void set_observer(Observer* o) { observer_ = o; }
    // Called at every access, after the observer and before the access: the
    // machine's moment to deliver what has fallen due.
    void on_entry(std::function<void()> f) { entry_ = std::move(f); }
    Observer* observer() const { return observer_; }

private:
    struct Claim {
        Reader read;
        Writer write;
    };
    static constexpr unsigned kPorts = 0x10000;
    static constexpr uint8_t kNone = 0xFF;

    Trace& trace_;
    std::vector<Claim> claims_;
    std::vector<uint8_t> claimed_;  // per port, its index in claims_ or kNone
    Observer* observer_ = nullptr;
    std::function<void()> entry_;
};

}  // namespace emu
