#include "emu/port_bus.h"

#include "platform/pc_constants.h"

namespace emu {

void PortBus::out(uint16_t port, uint8_t value) {
    trace_.port(true, port, value);
    switch (port) {
    case PORT_CMOS_INDEX: cmos_.write_70(value); break;
    case PORT_CMOS_DATA: cmos_.write_71(value); break;
    default: break;
    }
}

uint8_t PortBus::in(uint16_t port) {
    uint8_t value = 0xFF;
    switch (port) {
    case PORT_CMOS_DATA: value = cmos_.read_71(); break;
    default: break;
    }
    trace_.port(false, port, value);
    return value;
}

}  // namespace emu
