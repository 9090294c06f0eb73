// The CMOS memory of the real-time clock behind ports 70h (index) and 71h
// (data), holding the memory sizes a PC BIOS writes at power-on.
#pragma once
#include <array>
#include <cstdint>

namespace emu {

class PortBus;

class Cmos {
public:
    static constexpr uint16_t kBaseMemoryKb = 640;

    Cmos() { reset(); }
    void reset();
    // Ports 70h and 71h.
    void claim_ports(PortBus& bus);

    void write_70(uint8_t value) { index_ = value & 0x7F; }  // bit 7 is the NMI mask
    uint8_t read_71() const { return regs_[index_]; }
    void write_71(uint8_t value) { regs_[index_] = value; }

    void set(uint8_t reg, uint8_t value) { regs_[reg & 0x7F] = value; }
    uint8_t get(uint8_t reg) const { return regs_[reg & 0x7F]; }
    uint8_t index() const { return index_; }
    void set_memory_kb(uint16_t base_kb, uint16_t extended_kb);

    // The host's RAM above 1 MB in KB, capped where the BIOS's 16-bit register pair caps it.
    static uint16_t host_extended_kb();
    static uint16_t extended_kb_of(unsigned long long total_bytes);

private:
    uint8_t index_ = 0;
    std::array<uint8_t, 128> regs_{};
};

}  // namespace emu
