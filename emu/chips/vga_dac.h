// The VGA DAC behind ports 3C6h to 3C9h: 256 colour registers of three 6-bit
// components and the pixel mask that a pixel value passes before it picks one.
//
// As on the real chip the read and write index ports set one shared address
// register, a data transfer moves one component, and the address advances after
// every third. Written components are latched and reach the register only with
// the third, so a register never shows a half-written colour.
#pragma once
#include <array>
#include <cstdint>

namespace emu {

class PortBus;

struct DacColour {
    uint8_t red = 0, green = 0, blue = 0;  // 0 to 63 each
    bool operator==(const DacColour&) const = default;
};

class VgaDac {
public:
    static constexpr unsigned kRegisters = 256;
    static constexpr uint8_t kComponentMask = 0x3F;

    VgaDac() { reset(); }

    // Power-on: every register black, the pixel mask passing all eight bits,
    // the address at 0 in write mode.
    void reset();
    // Ports 3C6h to 3C9h.
    void claim_ports(PortBus& bus);

    uint8_t read_3c6() const { return pixel_mask_; }
    void write_3c6(uint8_t value) { pixel_mask_ = value; }
    uint8_t read_3c7() const;  // DAC state: 00b after a write index, 11b after a read index
    void write_3c7(uint8_t index);
    uint8_t read_3c8() const { return address_; }
    void write_3c8(uint8_t index);
    uint8_t read_3c9();
    void write_3c9(uint8_t value);

    // For tests and the display: the registers as they are, without a port access.
    DacColour colour(uint8_t reg) const { return registers_[reg]; }
    void set_colour(uint8_t reg, DacColour c);
    uint8_t pixel_mask() const { return pixel_mask_; }
    // The transfer state, for a model to compare with: which component comes
    // next and the latch it moves through.
    uint8_t component() const { return component_; }
    std::array<uint8_t, 3> latch() const { return latch_; }

    // The colour a frame byte shows: the pixel value through the mask picks the register.
    DacColour shown_colour(uint8_t pixel) const { return registers_[pixel & pixel_mask_]; }

private:
    enum class Mode : uint8_t { write, read };

    std::array<DacColour, kRegisters> registers_{};
    std::array<uint8_t, 3> latch_{};
    uint8_t address_ = 0;
    uint8_t component_ = 0;  // 0 red, 1 green, 2 blue
    uint8_t pixel_mask_ = 0xFF;
    Mode mode_ = Mode::write;
};

}  // namespace emu
