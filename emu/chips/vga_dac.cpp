#include "emu/chips/vga_dac.h"

#include "emu/port_bus.h"
#include "pc/constants.h"

// The fuzzer's own test plants a fault here (a flipped low bit of every
// written component) to show that its model finds it; 0 in every real build.
#ifndef GFX13_PLANTED_DAC_FLIP
#define GFX13_PLANTED_DAC_FLIP 0
#endif

namespace emu {

namespace {

std::array<uint8_t, 3> components_of(DacColour c) { return {c.red, c.green, c.blue}; }

}  // namespace

void VgaDac::claim_ports(PortBus& bus) {
    bus.claim(PORT_DAC_PIXEL_MASK, [this] { return read_3c6(); }, [this](uint8_t v) { write_3c6(v); });
    bus.claim(PORT_DAC_READ_INDEX, [this] { return read_3c7(); }, [this](uint8_t v) { write_3c7(v); });
    bus.claim(PORT_DAC_WRITE_INDEX, [this] { return read_3c8(); }, [this](uint8_t v) { write_3c8(v); });
    bus.claim(PORT_DAC_DATA, [this] { return read_3c9(); }, [this](uint8_t v) { write_3c9(v); });
}

void VgaDac::reset() {
    registers_ = {};
    latch_ = {};
    address_ = 0;
    component_ = 0;
    pixel_mask_ = 0xFF;
    mode_ = Mode::write;
}

uint8_t VgaDac::read_3c7() const { return mode_ == Mode::read ? 0x03 : 0x00; }

// The chip fetches the register into its latch at once and moves the address
// on, which is why reading 3C8h after a read index shows the index plus one.
void VgaDac::write_3c7(uint8_t index) {
    mode_ = Mode::read;
    component_ = 0;
    latch_ = components_of(registers_[index]);
    address_ = uint8_t(index + 1);
}

void VgaDac::write_3c8(uint8_t index) {
    mode_ = Mode::write;
    component_ = 0;
    address_ = index;
}

uint8_t VgaDac::read_3c9() {
    const uint8_t value = latch_[component_];
    if (++component_ == 3) {
        component_ = 0;
        latch_ = components_of(registers_[address_]);
        address_ = uint8_t(address_ + 1);
    }
    return value;
}

void VgaDac::write_3c9(uint8_t value) {
    latch_[component_] = uint8_t(value ^ GFX13_PLANTED_DAC_FLIP) & kComponentMask;
    if (++component_ == 3) {
        component_ = 0;
        registers_[address_] = {latch_[0], latch_[1], latch_[2]};
        address_ = uint8_t(address_ + 1);
    }
}

void VgaDac::set_colour(uint8_t reg, DacColour c) {
    registers_[reg] = {uint8_t(c.red & kComponentMask), uint8_t(c.green & kComponentMask),
                       uint8_t(c.blue & kComponentMask)};
}

}  // namespace emu
