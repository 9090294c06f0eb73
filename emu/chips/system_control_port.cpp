/*
 * Keeps the low four bits written to port 61h and works out the rest of a read from the timer at
 * that moment. A write calls the listener first, then stores the bits and moves counter 2's gate,
 * so the listener still sees the old state.
 */
#include "emu/chips/system_control_port.h"

#include "emu/port_bus.h"
#include "pc/constants.h"

namespace emu {

namespace {

constexpr uint8_t kWritable = 0x0F;
constexpr int64_t kRefreshClocks = 18;

}  // namespace

void SystemControlPort::claim_ports(PortBus& bus) {
    bus.claim(PORT_SYSTEM_CONTROL, [this] { return read(); }, [this](uint8_t v) { write(v); });
}

void SystemControlPort::write(uint8_t value) {
    const uint8_t speaker_bits = SYSTEM_CONTROL_SPEAKER_GATE | SYSTEM_CONTROL_SPEAKER_DATA;
    if (((value ^ written_) & speaker_bits) && before_change_) before_change_();
    written_ = value & kWritable;
    timer_.set_gate(2, (value & SYSTEM_CONTROL_SPEAKER_GATE) != 0);
}

uint8_t SystemControlPort::read() const {
    const int64_t t = timer_.now();
    uint8_t value = written_;
    // Clear for clocks 0 to 17, set for 18 to 35, whatever counter 1 holds.
    if ((t / kRefreshClocks) & 1) value |= SYSTEM_CONTROL_REFRESH;
    if (timer_.output_at(2, t)) value |= SYSTEM_CONTROL_COUNTER2_OUT;
    return value;
}

bool SystemControlPort::speaker_data() const { return (written_ & SYSTEM_CONTROL_SPEAKER_DATA) != 0; }
bool SystemControlPort::speaker_gate() const { return (written_ & SYSTEM_CONTROL_SPEAKER_GATE) != 0; }

}  // namespace emu
