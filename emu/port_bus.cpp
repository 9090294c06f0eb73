/*
 * Routes each access through a per-port index into the list of claims. Both directions run the
 * observer, then the entry hook, then the device; a write is traced before its device acts, a read
 * afterwards, once its value is known.
 */
#include "emu/port_bus.h"

#include <stdexcept>
#include <utility>

namespace emu {

void PortBus::claim(uint16_t port, Reader read, Writer write) {
    if (claimed_[port] != kNone) throw std::logic_error("an I/O port claimed twice");
    // Indexes must stay below kNone (255), so 255 claims fit, numbered 0 to 254.
    if (claims_.size() >= kNone) throw std::logic_error("more I/O ports claimed than the bus routes");
    claimed_[port] = uint8_t(claims_.size());
    claims_.push_back({std::move(read), std::move(write)});
}

void PortBus::out(uint16_t port, uint8_t value) {
    if (observer_) observer_->entered();
    if (entry_) entry_();
    trace_.port(true, port, value);
    if (claimed_[port] == kNone) return;
    const Claim& c = claims_[claimed_[port]];
    if (c.write) c.write(value);
}

uint8_t PortBus::in(uint16_t port) {
    if (observer_) observer_->entered();
    if (entry_) entry_();
    uint8_t value = 0xFF;
    if (claimed_[port] != kNone) {
        const Claim& c = claims_[claimed_[port]];
        if (c.read) value = c.read();
    }
    trace_.port(false, port, value);
    return value;
}

}  // namespace emu
