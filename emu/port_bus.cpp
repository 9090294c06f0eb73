#include "emu/port_bus.h"

#include "pc/constants.h"

namespace emu {

void PortBus::out(uint16_t port, uint8_t value) {
    if (observer_) observer_->entered();
    trace_.port(true, port, value);
    switch (port) {
    case PORT_CMOS_INDEX: cmos_.write_70(value); break;
    case PORT_CMOS_DATA: cmos_.write_71(value); break;
    case PORT_DAC_PIXEL_MASK: dac_.write_3c6(value); break;
    case PORT_DAC_READ_INDEX: dac_.write_3c7(value); break;
    case PORT_DAC_WRITE_INDEX: dac_.write_3c8(value); break;
    case PORT_DAC_DATA: dac_.write_3c9(value); break;
    default: break;
    }
}

uint8_t PortBus::in(uint16_t port) {
    if (observer_) observer_->entered();
    uint8_t value = 0xFF;
    switch (port) {
    case PORT_CMOS_DATA: value = cmos_.read_71(); break;
    case PORT_DAC_PIXEL_MASK: value = dac_.read_3c6(); break;
    case PORT_DAC_READ_INDEX: value = dac_.read_3c7(); break;
    case PORT_DAC_WRITE_INDEX: value = dac_.read_3c8(); break;
    case PORT_DAC_DATA: value = dac_.read_3c9(); break;
    case PORT_VGA_INPUT_STATUS:
        value = status_.read_3da();
        if (status_.retrace_began() && observer_) observer_->retrace_began();
        break;
    default: break;
    }
    trace_.port(false, port, value);
    return value;
}

}  // namespace emu
